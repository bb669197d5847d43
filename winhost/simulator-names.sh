#!/usr/bin/env bash
# The names a module calls the simulator by, against the list of names orbiter.exe exports
# (one Microsoft C++ name a line, as ../shared/simulator/orbiter-exports.txt).
#
#   simulator-names.sh def HOST_DLL EXPORTS      prints a definition file for the module:
#       each function that HOST_DLL (the module built against the host) imports from the
#       host, "GCC name == simulator name", the two paired by their demangled declarations
#   simulator-names.sh check-def DEF EXPORTS     every pair of DEF names one function in
#       both ABIs, and its simulator name is in EXPORTS
#   simulator-names.sh check-dll DLL EXPORTS     every import of DLL from orbiter.exe is in
#       EXPORTS, and DLL imports from no DLL other than orbiter.exe and the system's
#   simulator-names.sh check-exe EXE EXPORTS     every function the stand-in EXE exports is
#       in EXPORTS (so each of its declarations is the simulator's)
#
# Needs c++filt, llvm-undname-14 and the MinGW objdump of the DLL's machine.
set -euo pipefail

undname=$(command -v llvm-undname-14 || command -v llvm-undname)

# A declaration as "qualified name(parameters) const", without return type, calling
# convention or the words struct, union, class and enum, so that both ABIs' demanglers
# print the same text for one function.
normalize() {
  sed -E 's/^(public|protected|private): //; s/^(virtual|static) //' |
    awk '{ i = index($0, "__thiscall "); j = index($0, "__cdecl ");
           k = (i && (!j || i < j)) ? i : j;
           if (k) $0 = substr($0, k + index(substr($0, k), " ")); print }' |
    sed -E 's/__cdecl //g; s/ __ptr64//g; s/\(void\)/()/g; s/\b(struct|union|class|enum) //g;
            s/ \*/*/g; s/ &/\&/g'
}

# The simulator's declaration of each exported name: "name<TAB>declaration".
exports_table() {
  paste <(cat "$1") <("$undname" <"$1" 2>/dev/null | grep -v '^$' | grep -v '^?' | normalize)
}

# The MinGW objdump of the file's machine, with the arguments.
objdump_for() {
  local file=$1
  shift
  if i686-w64-mingw32-objdump -f "$file" 2>/dev/null | grep -q 'file format pei-i386'; then
    i686-w64-mingw32-objdump "$@"
  else
    x86_64-w64-mingw32-objdump "$@"
  fi
}

# The DLL's imports as "dll<TAB>name" (names as the exporting DLL spells them).
dll_imports() {
  objdump_for "$1" -p "$1" | awk '
    /DLL Name:/ { dll = $3; next }
    /^$/ { next }
    dll != "" && NF == 3 && $1 ~ /^[0-9a-f]+$/ && $2 ~ /^[0-9]+$/ { print dll "\t" $3 }
    /^The Export Tables/ { dll = "" }'
}

is_system_dll() {
  case ${1,,} in
    kernel32.dll | user32.dll | gdi32.dll | msvcrt.dll | api-ms-win-crt-*.dll) return 0 ;;
  esac
  return 1
}

cmd=${1:-}
case $cmd in
  def)
    host_dll=$2 exports=$3
    table=$(exports_table "$exports")
    missing=0
    echo "; The simulator's functions that the module calls: its GCC name == the simulator's."
    echo "; Made by winhost/simulator-names.sh def; checked in CI against orbiter.exe's exports."
    echo "LIBRARY \"orbiter.exe\""
    echo "EXPORTS"
    while IFS=$'\t' read -r dll name; do
      [[ ${dll,,} == libstationsim.dll ]] || continue
      gcc=$name
      declaration=$(c++filt <<<"$gcc" | normalize)
      ms=$(awk -F'\t' -v d="$declaration" '$2 == d { print $1 }' <<<"$table")
      if [[ -z $ms || $ms == *$'\n'* ]]; then
        echo "no single simulator function for $gcc: $declaration" >&2
        missing=1
        continue
      fi
      echo "$gcc == $ms"
    done < <(dll_imports "$host_dll" | sort -u -t$'\t' -k2)
    exit $missing
    ;;
  check-def)
    def=$2 exports=$3
    table=$(exports_table "$exports")
    bad=0 pairs=0
    while read -r gcc eq ms; do
      [[ $eq == "==" ]] || continue
      pairs=$((pairs + 1))
      declaration=$(c++filt <<<"$gcc" | normalize)
      simulator=$(awk -F'\t' -v n="$ms" '$1 == n { print $2 }' <<<"$table")
      if [[ -z $simulator ]]; then
        echo "$def: $ms is not exported by orbiter.exe" >&2
        bad=1
      elif [[ $declaration != "$simulator" ]]; then
        echo "$def: $gcc ($declaration) is not $ms ($simulator)" >&2
        bad=1
      fi
    done <"$def"
    ((pairs > 0)) || { echo "$def: no pairs" >&2; exit 1; }
    ((bad == 0)) && echo "$def: $pairs functions, each the same in both ABIs and exported by orbiter.exe"
    exit $bad
    ;;
  check-dll)
    dll=$2 exports=$3
    bad=0 count=0
    while IFS=$'\t' read -r from name; do
      if [[ ${from,,} == orbiter.exe ]]; then
        count=$((count + 1))
        grep -qxF -- "$name" "$exports" || { echo "$dll imports $name, which orbiter.exe does not export" >&2; bad=1; }
      elif ! is_system_dll "$from"; then
        echo "$dll imports $name from $from, which is neither orbiter.exe nor the system's" >&2
        bad=1
      fi
    done < <(dll_imports "$dll")
    ((count > 0)) || { echo "$dll imports nothing from orbiter.exe" >&2; exit 1; }
    ((bad == 0)) && echo "$dll: $count imports from orbiter.exe, all exported by it; other DLLs: $(dll_imports "$dll" | cut -f1 | sort -u | grep -vix orbiter.exe | tr '\n' ' ')"
    exit $bad
    ;;
  check-exe)
    exe=$2 exports=$3
    names=$(objdump_for "$exe" -p "$exe" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
      sed -nE 's/^\s*\[ *[0-9]+\] (.*)$/\1/p')
    [[ -n $names ]] || { echo "$exe exports nothing" >&2; exit 1; }
    unknown=$(grep -vxF -f "$exports" <<<"$names" || true)
    if [[ -n $unknown ]]; then
      echo "$exe exports names that orbiter.exe does not:" >&2
      echo "$unknown" >&2
      exit 1
    fi
    echo "$exe: $(wc -l <<<"$names") exports, each one of orbiter.exe's"
    ;;
  *)
    sed -n '2,17p' "$0" >&2
    exit 2
    ;;
esac
