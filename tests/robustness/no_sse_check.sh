#!/usr/bin/env bash
# Fails when an i686 program holds an SSE instruction: the 32-bit systems the
# programs run on include processors without SSE. The exception tables and
# the constructor lists (of any priority, .ctors.NNNNN) that the linker places
# inside .text are data, skipped.
# Usage: no_sse_check.sh OBJDUMP DIR
set -eu
objdump=$1
dir=$2
status=0
count=0
while IFS= read -r exe; do
  count=$((count + 1))
  hits=$("$objdump" -d -j .text --no-show-raw-insn "$exe" | awk '
    /^[0-9a-f]+ <.*>:$/ { data = ($2 ~ /^<\.(gcc_except_table|ctors|dtors)(\.[0-9]+)?>:$/); fn = $2; next }
    !data && /%xmm|%ymm|\t(ldmxcsr|stmxcsr|sfence|lfence|mfence|movnti|movntq|maskmovq|prefetchnta|prefetcht[012]|clflush) / { print fn " " $0 }')
  if [ -n "$hits" ]; then
    echo "$exe: $(printf '%s\n' "$hits" | wc -l) SSE instructions, the first:"
    printf '%s\n' "$hits" | head -n 5
    status=1
  fi
done < <(find "$dir" -name '*.exe' -not -path '*/CMakeFiles/*')
echo "$count programs checked"
[ "$count" -gt 0 ] || status=1
exit $status
