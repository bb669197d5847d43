#!/usr/bin/env bash
# Applies the repository's .clang-format to every C++ source and header of the tree, or
# with --check lists the files it would change and fails when there are any.
#
#   .ci/format.sh            reformat in place
#   .ci/format.sh --check    change nothing; exit 1 if a file is not formatted
#
# CLANG_FORMAT names the program (default clang-format-14, the version the tree is
# formatted with: another version may lay out the same code otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format-14}
command -v "$clang_format" >/dev/null || { echo "format.sh: $clang_format not found" >&2; exit 2; }

check=no
case "${1:-}" in
  --check) check=yes ;;
  "") ;;
  *) echo "usage: .ci/format.sh [--check]" >&2; exit 2 ;;
esac

# The tracked sources only: build folders and files not in git are left alone.
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.cc')
((${#files[@]})) || exit 0

if [[ $check == no ]]; then
  "$clang_format" -i --style=file "${files[@]}"
  exit 0
fi

unformatted=()
for file in "${files[@]}"; do
  "$clang_format" --style=file --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if ((${#unformatted[@]})); then
  echo "Not formatted with $clang_format (run .ci/format.sh):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "format: ${#files[@]} files formatted"
