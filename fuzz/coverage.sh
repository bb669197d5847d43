#!/usr/bin/env bash
# Line and branch coverage of the station module's folders (station/, ui/, crew/,
# cargo/, sound/) reached by each fuzz target over its whole corpus, and by all of them
# together, with the module's functions that no target enters. Needs a build of the
# targets with coverage instrumentation:
#
#   cmake -S . -B build-cov -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
#     -DSTATION_FUZZ=ON -DSTATION_TESTS=OFF -DSTATION_BENCH=OFF \
#     -DCMAKE_C_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
#     -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
#     -DCMAKE_EXE_LINKER_FLAGS=-fprofile-instr-generate \
#     -DCMAKE_SHARED_LINKER_FLAGS=-fprofile-instr-generate \
#     -DCMAKE_MODULE_LINKER_FLAGS=-fprofile-instr-generate
#   cmake --build build-cov -j6 --target fuzz_targets
#   fuzz/coverage.sh build-cov [CORPUS_ROOT]
#
# CORPUS_ROOT holds one folder per target (default: fuzz/corpus); a longer run's
# working corpora (BUILD_DIR/fuzz-work) can be measured the same way. Prints a Markdown
# table; the profiles stay in BUILD_DIR/coverage.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source_dir="$(cd "$here/.." && pwd)"
(($# >= 1)) || { echo "usage: fuzz/coverage.sh BUILD_DIR [CORPUS_ROOT]" >&2; exit 2; }
build="$(cd "$1" && pwd)" || exit 2
corpora="$(cd "${2:-$here/corpus}" && pwd)" || exit 2
out="$build/coverage"
rm -rf "$out"
mkdir -p "$out/tmp"
export TMPDIR="$out/tmp"

targets=()
for binary in "$build"/fuzz/fuzz_*; do
  [[ -x "$binary" ]] || continue
  name="$(basename "$binary" | sed 's/^fuzz_//')"
  [[ -d "$corpora/$name" ]] || continue
  targets+=("$name")
  # -runs=0 runs every input of the corpus once and stops. A crash ends the run
  # early; the profile written so far still counts.
  LLVM_PROFILE_FILE="$out/$name-%p.profraw" "$binary" -runs=0 -artifact_prefix="$out/$name-" \
    "$corpora/$name" \
    >"$out/$name.log" 2>&1 || echo "fuzz_$name stopped early, see $out/$name.log" >&2
  llvm-profdata-14 merge -sparse "$out/$name"-*.profraw -o "$out/$name.profdata" 2>/dev/null
done
((${#targets[@]})) || { echo "no targets with a corpus" >&2; exit 2; }

# Per target its lines and branches as lcov records; all targets together are their union
# (a line or branch counts once, reached when any target reaches it).
for name in "${targets[@]}"; do
  llvm-cov-14 export -format=lcov -instr-profile="$out/$name.profdata" \
    "$build/fuzz/fuzz_$name" >"$out/$name.lcov" 2>/dev/null
  llvm-cov-14 export -instr-profile="$out/$name.profdata" "$build/fuzz/fuzz_$name" \
    >"$out/$name.json" 2>/dev/null
done

python3 - "$out" "$source_dir" "${targets[@]}" <<'EOF'
import json, os, subprocess, sys
out, source, targets = sys.argv[1], sys.argv[2], sys.argv[3:]
folders = ["station", "ui", "crew", "cargo", "sound"]

def rel_of(path):
    return os.path.relpath(os.path.realpath(path), os.path.realpath(source))

def folder_of(path):
    top = rel_of(path).split(os.sep)[0]
    return top if top in folders else None

# lines[(file, line)] = reached; branches[(file, line, block, branch)] = reached
def read_lcov(name):
    lines, branches, current = {}, {}, None
    for row in open(os.path.join(out, name + ".lcov")):
        row = row.strip()
        if row.startswith("SF:"):
            current = row[3:] if folder_of(row[3:]) else None
        elif current and row.startswith("DA:"):
            line, count = row[3:].split(",")[:2]
            key = (current, int(line))
            lines[key] = lines.get(key, False) or int(count) > 0
        elif current and row.startswith("BRDA:"):
            line, block, branch, taken = row[5:].split(",")
            key = (current, int(line), block, branch)
            branches[key] = branches.get(key, False) or (taken not in ("-", "0"))
    return lines, branches

def cells(lines, branches):
    sums = {f: [0, 0, 0, 0] for f in folders + ["module"]}
    for (path, _), hit in lines.items():
        for key in (folder_of(path), "module"):
            sums[key][0] += hit
            sums[key][1] += 1
    for (path, *_), hit in branches.items():
        for key in (folder_of(path), "module"):
            sums[key][2] += hit
            sums[key][3] += 1
    def cell(c):
        line = 100.0 * c[0] / c[1] if c[1] else 0.0
        branch = 100.0 * c[2] / c[3] if c[3] else 0.0
        return f"{line:5.1f} / {branch:5.1f}"
    return " | ".join(cell(sums[f]) for f in folders + ["module"])

print("| target | " + " | ".join(f + "/" for f in folders) + " | module |")
print("|---|" + "---|" * (len(folders) + 1))
all_lines, all_branches = {}, {}
for name in targets:
    lines, branches = read_lcov(name)
    print(f"| {name} | {cells(lines, branches)} |")
    for k, v in lines.items():
        all_lines[k] = all_lines.get(k, False) or v
    for k, v in branches.items():
        all_branches[k] = all_branches.get(k, False) or v
print(f"| **all targets** | {cells(all_lines, all_branches)} |")
print()
print("Cells: line % / branch %.")
print()

# Functions of the module that no input of any target enters.
entered, seen = set(), {}
for name in targets:
    data = json.load(open(os.path.join(out, name + ".json")))["data"][0]
    for fn in data["functions"]:
        if not folder_of(fn["filenames"][0]):
            continue
        key = fn["name"]
        seen[key] = rel_of(fn["filenames"][0])
        if fn["count"] > 0:
            entered.add(key)
unreached = {}
for key, rel in seen.items():
    if key not in entered:
        unreached.setdefault(rel, []).append(key)

def demangle(names):
    mangled = [n.split(":")[-1] for n in names]
    result = subprocess.run(["llvm-cxxfilt-14"], input="\n".join(mangled), capture_output=True,
                            text=True).stdout.split("\n")
    return sorted(set(r.replace("(anonymous namespace)::", "") for r in result if r))

print("Functions of the module that no target enters:")
print()
for rel in sorted(unreached):
    print(f"- `{rel}`: " + ", ".join(f"`{n}`" for n in demangle(unreached[rel])))
EOF
