# Sourced by ./start, ./test and .ci/run: install_packages PKG... installs the
# Debian packages of the list that are missing, with apt-get (through sudo when
# not root), or stops naming them when they cannot be installed (on lines that
# fit 80 columns for the few packages ./start needs).
install_packages() {
  command -v dpkg >/dev/null || return 0   # not a Debian system: the build says what it lacks
  local need=() p
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || need+=("$p")
  done
  [ ${#need[@]} -eq 0 ] && return 0
  local as=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      printf 'Missing packages: %s.\nInstall them (apt-get install %s) and run again.\n' "${need[*]}" "${need[*]}" >&2
      exit 1
    fi
    as=(sudo)
  fi
  echo "Installing ${need[*]} (apt-get${as:+ through sudo}) ..."
  if ! { "${as[@]}" apt-get update -q && "${as[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${need[@]}"; }; then
    printf 'Could not install %s.\nInstall them (apt-get install %s) and run again.\n' "${need[*]}" "${need[*]}" >&2
    exit 1
  fi
}
