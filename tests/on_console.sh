#!/usr/bin/env bash
# usage: on_console.sh WINE TESTS.exe
# Runs the Console tests on a pseudo-terminal, of which Wine makes a Windows console.
set -euo pipefail

report=$(mktemp)
trap 'cat "$report"; rm "$report"' EXIT

# The terminal is wide so that no line wraps. The report goes to a file, clear of cursor escapes.
command="stty cols 200 rows 50 && ${*@Q} '--gtest_filter=Console.*' >${report@Q}"
SHELL=$BASH script -qec "$command" /dev/null >/dev/null </dev/null

# Wine can exit with 0 having run nothing.
grep -q 'PASSED  ] [1-9]' "$report"
