#!/usr/bin/env bash
# Applies the game's member naming rule to Assets/Code with clang-tidy's fix-its:
#   - a private data member ends in '_' (a leading '_' goes: '_title' becomes 'title_');
#   - names listed in scripts/member-names.keep stay as written (they are stored in or read from
#     editor data and save files);
#   - no identifier with a double underscore or a leading underscore and a capital (reserved in C++).
# Only identifiers change: text read from data by string ("_title") is left alone. Safe to run again:
# a second run changes nothing. Changed files are formatted with the project's .clang-format.
#
# Usage: scripts/member-names.sh [--check] [-j N] [--build-dir DIR]
#   --check  change nothing; list what would be renamed and fail if anything would be
#   -j N     clang-tidy processes at once (default 12)
# Needs clang-tidy and clang-apply-replacements (Debian: apt-get install clang-tidy), and configures
# the ci preset for its compile_commands.json.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
mode=fix
jobs=12
build=build/ci
while [ $# -gt 0 ]; do
  case "$1" in
    --check) mode=check ;;
    -j) jobs="$2"; shift ;;
    -j*) jobs="${1#-j}" ;;
    --build-dir) build="$2"; shift ;;
    *) echo "member-names: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
apply=$(command -v clang-apply-replacements-14 || command -v clang-apply-replacements || true)
if [ -z "$tidy" ] || [ -z "$apply" ]; then
  echo "member-names: needs clang-tidy and clang-apply-replacements (apt-get install clang-tidy)" >&2
  exit 2
fi
start=$(date +%s)
if [ "$build" = build/ci ]; then
  cmake --preset ci >/dev/null
else
  [ -f "$build/compile_commands.json" ] || { echo "member-names: no $build/compile_commands.json" >&2; exit 2; }
fi
tmp=$(mktemp -d)
if [ "${MEMBER_NAMES_KEEP_WORK:-0}" = 1 ]; then echo "member-names: work files in $tmp"; else trap 'rm -rf "$tmp"' EXIT; fi
mkdir -p "$tmp/db" "$tmp/fixes" "$tmp/logs" "$tmp/synth"

# clang 14 lacks the builtin that GCC 12's <source_location> is built on, so the header declares
# nothing there; this stand-in (constexpr: clang 14 rejects consteval in default arguments) lets
# the game parse. It is used for the analysis only, never compiled into anything.
cat >"$tmp/source_location_shim.hpp" <<'EOF'
#pragma once
#if defined(__clang__) && !__has_builtin(__builtin_source_location)
namespace std {
struct source_location {
  static constexpr source_location current(const char* f = __builtin_FILE(), const char* fn = __builtin_FUNCTION(),
                                           unsigned l = __builtin_LINE(), unsigned c = __builtin_COLUMN()) noexcept {
    source_location s;
    s.f_ = f, s.fn_ = fn, s.l_ = l, s.c_ = c;
    return s;
  }
  constexpr unsigned line() const noexcept { return l_; }
  constexpr unsigned column() const noexcept { return c_; }
  constexpr const char* file_name() const noexcept { return f_; }
  constexpr const char* function_name() const noexcept { return fn_; }
  const char* f_ = "";
  const char* fn_ = "";
  unsigned l_ = 0, c_ = 0;
};
}  // namespace std
#endif
EOF

# Names kept as written, as one anchored alternative for clang-tidy's ignore pattern.
keep=$(grep -v '^\s*\(#\|$\)' scripts/member-names.keep | tr -d ' \t' | sort -u | paste -sd'|' || true)
keep_re="^(${keep:-a^})\$"

# The units to analyse: every game source, plus one stand-in unit for each game header that no game
# source includes (so its inline code is renamed with its declarations). GCC's warning flags go:
# clang reads some differently, and only the renaming diagnostics matter here.
python3 - "$root" "$build/compile_commands.json" "$tmp" <<'EOF'
import json, os, re, shlex, sys
root, db_path, tmp = sys.argv[1], sys.argv[2], sys.argv[3]
code = os.path.join(root, "Assets/Code") + os.sep
db = json.load(open(db_path))
units = []
for e in db:
    f = os.path.normpath(os.path.join(e["directory"], e["file"]))
    if not f.startswith(code):
        continue
    args = e["arguments"] if "arguments" in e else shlex.split(e["command"])
    args = [a for a in args if not (a.startswith("-W") or a == "-w")]
    args[1:1] = ["-include", os.path.join(tmp, "source_location_shim.hpp"), "-w"]
    units.append({"directory": e["directory"], "file": f, "arguments": args})
if not units:
    sys.exit("member-names: no game sources in " + db_path)

inc = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
def includes(path):
    try:
        text = open(path, encoding="utf-8", errors="replace").read()
    except OSError:
        return []
    out = []
    for name in inc.findall(text):
        for base in (root, os.path.dirname(path)):
            p = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(p):
                out.append(p)
                break
    return out
seen, todo = set(), [u["file"] for u in units]
while todo:
    p = todo.pop()
    if p in seen:
        continue
    seen.add(p)
    todo.extend(includes(p))
headers = []
for d, _, files in os.walk(code):
    headers += [os.path.join(d, f) for f in files if f.endswith((".hpp", ".h"))]
template = units[0]
for i, h in enumerate(sorted(set(headers) - seen)):
    src = os.path.join(tmp, "synth", "unit%d.cpp" % i)
    with open(src, "w") as out:
        out.write('#include "%s"\n' % os.path.relpath(h, root))
    args = [src if a == template["file"] else a for a in template["arguments"]]
    units.append({"directory": template["directory"], "file": src, "arguments": args})
json.dump(units, open(os.path.join(tmp, "db", "compile_commands.json"), "w"), indent=1)
with open(os.path.join(tmp, "units.txt"), "w") as out:
    out.write("\n".join(u["file"] for u in units) + "\n")
EOF

# Runs one clang-tidy check over the units, each unit's fixes into its own file.
run_tidy() {  # $1: config file
  rm -rf "$tmp/fixes" "$tmp/logs" && mkdir -p "$tmp/fixes" "$tmp/logs"
  nl -ba -w1 -s' ' "$tmp/units.txt" | xargs -P "$jobs" -L1 sh -c \
    '"$0" -p "$1/db" --quiet --config-file="$2" --header-filter="^$3/Assets/Code/" \
       --export-fixes="$1/fixes/$4.yaml" "$5" >"$1/logs/$4.txt" 2>&1 || true' \
    "$tidy" "$tmp" "$1" "$root"
  # A missing header or flag stops the run; an error clang 14 reports on newer C++20 (aggregates
  # built with parentheses, lambdas capturing structured bindings) leaves the rest of the unit's
  # tree intact, so its fixes stand, and the unit is named at the end for a look at the build.
  if grep -l 'fatal error: ' "$tmp"/logs/*.txt >/dev/null 2>&1; then
    echo "member-names: clang-tidy could not read some units; stopping before it changes them:" >&2
    grep -h 'fatal error: ' "$tmp"/logs/*.txt | sort -u | head -20 >&2
    exit 1
  fi
  grep -h ' error: ' "$tmp"/logs/*.txt | sed "s|^$root/||; s|:.*||" >>"$tmp/error-units.txt" || true
}

# Reads the last run's fixes: each flagged declaration once ("file:offset name", with the fix or
# "cannot be renamed" when clang-tidy offers none, for example a use inside a macro's body), and the
# files the fixes touch.
summarise() {  # $1: name of the list
  python3 - "$tmp/fixes" "$root" "$tmp" >"$tmp/$1.txt" <<'PY'
import glob, os, re, sys, yaml
fixes, root, tmp = sys.argv[1:4]
loader = getattr(yaml, "CSafeLoader", yaml.SafeLoader)
dumper = getattr(yaml, "CSafeDumper", yaml.SafeDumper)
checks = ("readability-identifier-naming", "bugprone-reserved-identifier")
rel = lambda f: os.path.relpath(f, root)
key = lambda m: "%s:%s %s" % (rel(m["FilePath"]), m["FileOffset"], m["Message"])
docs = {p: yaml.load(open(p), Loader=loader) or {} for p in glob.glob(os.path.join(fixes, "*.yaml"))}
found, texts, clash = {}, {}, {}
for doc in docs.values():
    for d in doc.get("Diagnostics") or []:
        if d.get("DiagnosticName") not in checks:
            continue
        m = d["DiagnosticMessage"]
        reps = m.get("Replacements") or []
        k = key(m)
        found.setdefault(k, set()).update(r["ReplacementText"] for r in reps)
        # A new name that a touched file already uses could be a local or parameter that would then
        # hide the member (a constructor taking 'speed_' for a member 'speed'): such a rename is left
        # for a person to do.
        for r in reps:
            f, new = r["FilePath"], r["ReplacementText"]
            if f not in texts:
                texts[f] = open(f, encoding="utf-8", errors="replace").read()
            if re.search(r"\b%s\b" % re.escape(new), texts[f]):
                clash[k] = "%s already names something in %s" % (new, rel(f))
for p, doc in docs.items():
    ds = doc.get("Diagnostics") or []
    kept = [d for d in ds if d.get("DiagnosticName") in checks and key(d["DiagnosticMessage"]) not in clash]
    if len(kept) != len(ds):
        doc["Diagnostics"] = kept
        yaml.dump(doc, open(p, "w"), Dumper=dumper)
with open(os.path.join(tmp, "changed.txt"), "a") as out:
    for doc in docs.values():
        for d in doc.get("Diagnostics") or []:
            out.writelines(r["FilePath"] + "\n" for r in d["DiagnosticMessage"].get("Replacements") or [])
for k in sorted(found):
    if k in clash:
        print(k + " cannot be renamed: " + clash[k])
    elif found[k]:
        print(k + " -> " + ",".join(sorted(found[k])))
    else:
        print(k + " cannot be renamed")
PY
}

# Applies the last run's fixes.
apply_fixes() {
  find "$tmp/fixes" -name '*.yaml' -empty -delete
  if [ -n "$(ls -A "$tmp/fixes")" ]; then "$apply" "$tmp/fixes"; fi
}

cat >"$tmp/members.yaml" <<EOF
Checks: '-*,readability-identifier-naming'
CheckOptions:
  - { key: readability-identifier-naming.PrivateMemberSuffix, value: '_' }
  - { key: readability-identifier-naming.PrivateMemberIgnoredRegexp, value: '$keep_re' }
EOF
: >"$tmp/changed.txt"
: >"$tmp/error-units.txt"
run_tidy "$tmp/members.yaml"
summarise members
[ "$mode" = fix ] && apply_fixes

# Reserved identifiers are rare, so their own pass runs only when a scan of the code (comments and
# literals stripped) finds one.
python3 - "$root" >"$tmp/reserved-scan.txt" <<'EOF'
import os, re, sys
root = sys.argv[1]
strip = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
ident = re.compile(r'\b(?:_[A-Z]\w*|[A-Za-z_]\w*__\w*|__\w*)\b')
allowed = re.compile(r'^(__\w+__|__func__|__builtin_\w+|__has_\w+|__cpp_\w+|__cxa_\w+|__attribute__|__restrict__?)$')
for d, _, files in os.walk(os.path.join(root, "Assets/Code")):
    for f in files:
        if f.endswith((".cpp", ".hpp", ".h")):
            p = os.path.join(d, f)
            text = strip.sub(lambda m: "" if m.group(0).startswith(("//", "/*")) else '""', open(p).read())
            for n in sorted(set(ident.findall(text))):
                if not allowed.match(n):
                    print(os.path.relpath(p, root), n)
EOF
if [ -s "$tmp/reserved-scan.txt" ]; then
  cat >"$tmp/reserved.yaml" <<EOF
Checks: '-*,bugprone-reserved-identifier'
EOF
  run_tidy "$tmp/reserved.yaml"
  summarise reserved
  [ "$mode" = fix ] && apply_fixes
else
  : >"$tmp/reserved.txt"
fi

cat "$tmp/members.txt" "$tmp/reserved.txt" >"$tmp/all.txt"
grep -v ' cannot be renamed' "$tmp/all.txt" >"$tmp/fixable.txt" || true
grep ' cannot be renamed' "$tmp/all.txt" >"$tmp/leftover.txt" || true
if [ "$mode" = fix ] && [ -s "$tmp/changed.txt" ]; then
  sort -u "$tmp/changed.txt" -o "$tmp/changed.txt"
  xargs -a "$tmp/changed.txt" -d '\n' clang-format -i
fi
renamed=$(wc -l <"$tmp/fixable.txt")
files=$(sort -u "$tmp/changed.txt" | wc -l)
units=$(wc -l <"$tmp/units.txt")
if [ "$mode" = check ]; then
  sed "s|^$root/||" "$tmp/fixable.txt"
  echo "member-names: $renamed names to rename ($units units, $(($(date +%s) - start)) s)"
else
  echo "member-names: $renamed names renamed in $files files ($units units, $(($(date +%s) - start)) s)"
fi
if [ -s "$tmp/leftover.txt" ]; then
  echo "member-names: $(wc -l <"$tmp/leftover.txt") names clang-tidy cannot rename (do these by hand):"
  sed "s|^$root/||" "$tmp/leftover.txt"
fi
if [ -s "$tmp/error-units.txt" ]; then
  echo "member-names: clang 14 reported errors in these units (code it does not support); the build checks them:"
  sort -u "$tmp/error-units.txt" | sed 's/^/  /'
fi
[ "$mode" = check ] && [ "$renamed" -gt 0 ] && exit 1
exit 0
