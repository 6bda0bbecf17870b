# Sourced by the end-to-end scripts. Under pipefail, a reader that stops early
# (grep -q at its first match, head) makes the writer before it die of SIGPIPE
# when the text is longer than one write, and the pipeline fails although the
# text was found. `drained CMD...` runs CMD on the pipe, then reads what CMD
# left, so the writer always finishes; the status is CMD's.
drained() {
  "$@"
  local status=$?
  cat >/dev/null
  return "$status"
}
