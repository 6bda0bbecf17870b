"Zoning",12,NUMBER,2
"Flood zone"
not a label
"Corner",1,HOT_BOX
