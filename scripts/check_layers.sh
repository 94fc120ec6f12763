#!/usr/bin/env bash
# Fails when a lower layer includes a higher one: platform <- window <- drill <- app.
# Every library shares the source root as include path, so neither the compiler nor the
# linker would notice an upward include; this check is what keeps the layers apart.
# Prints one line per offence: file:line: the include.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(platform window drill app)
rank() {
  local i
  for i in "${!layers[@]}"; do
    [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo -1
}

offences=0
while IFS= read -r -d '' file; do
  own=$(rank "${file%%/*}")
  while IFS=: read -r line text; do
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$text")
    # A quoted include is looked up beside the file first, then from the source root.
    beside=$(realpath -m --relative-to=. "$(dirname "$file")/$target")
    [ -e "$beside" ] && target=$beside
    theirs=$(rank "${target%%/*}")
    if [ "$theirs" -gt "$own" ]; then
      echo "$file:$line: #include \"$target\" (${file%%/*}/ must not include ${target%%/*}/)"
      offences=$((offences + 1))
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "${layers[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if [ "$offences" -gt 0 ]; then
  echo "layer check: $offences upward include(s)" >&2
  exit 1
fi
echo "layer check passed"
