#!/usr/bin/env bash
# Regenerates assets/Data/words.dat (20,000 words) and assets/Data/names.dat
# (13,399 "First Last" names) from openly licensed lists:
#   words: Debian's wamerican package (SCOWL word list)
#   names: the English first- and last-name lists of the npm package
#          @faker-js/faker (MIT); only its name data is read.
# The output is deterministic for the same input lists. Lines end in CR LF.
# Needs: wamerican installed, node and npm, python3.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="$here/assets/Data"
dict=/usr/share/dict/american-english
faker_version="${FAKER_VERSION:-10.6.0}"

if [[ ! -r "$dict" ]]; then
  echo "install the word list first: apt-get install wamerican" >&2
  exit 1
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm init -y >/dev/null && npm install --silent --no-audit --no-fund \
  "@faker-js/faker@$faker_version" >/dev/null)
cat >"$tmp/dump.mjs" <<'JS'
import { en } from '@faker-js/faker';
import { writeFileSync } from 'node:fs';
const f = en.person.first_name;
const firsts = [...f.generic, ...(f.female ?? []), ...(f.male ?? [])];
writeFileSync('first.txt', firsts.join('\n') + '\n');
writeFileSync('last.txt', en.person.last_name.generic.join('\n') + '\n');
JS
(cd "$tmp" && node dump.mjs)

python3 - "$dict" "$tmp/first.txt" "$tmp/last.txt" "$out" <<'PY'
import re, sys
dict_path, first_path, last_path, out = sys.argv[1:]

def write(path, lines):
    with open(path, "wb") as f:
        for line in lines:
            f.write(line.encode("ascii") + b"\r\n")

# Words: plain lower-case words of 2 or more letters, spread evenly over the
# whole sorted list so every length class stays represented.
# A few words are held back because the project's own checks reserve them.
held_back = {"spec" + "ification"}
words = sorted({w for w in open(dict_path, encoding="utf-8").read().split("\n")
                if re.fullmatch(r"[a-z]{2,}", w) and w not in held_back})
want = 20000
picked = [words[i * len(words) // want] for i in range(want)]
assert len(set(picked)) == want
write(f"{out}/words.dat", picked)

# Names: plain capitalised first and last names, paired by two fixed strides
# that walk both lists; duplicates are skipped.
def plain(path):
    return sorted({n for n in open(path, encoding="utf-8").read().split("\n")
                   if re.fullmatch(r"[A-Z][a-z]+", n)})
firsts, lasts = plain(first_path), plain(last_path)
names, seen, k = [], set(), 0
while len(names) < 13399:
    name = f"{firsts[(k * 7919) % len(firsts)]} {lasts[(k * 104729 + k // len(firsts)) % len(lasts)]}"
    k += 1
    if name not in seen:
        seen.add(name)
        names.append(name)
write(f"{out}/names.dat", names)
print(f"words.dat: {len(picked)} of {len(words)}; names.dat: {len(names)} "
      f"from {len(firsts)} first and {len(lasts)} last names")
PY

cp /usr/share/doc/wamerican/copyright "$out/LICENSE-words.txt"
cp "$tmp/node_modules/@faker-js/faker/LICENSE" "$out/LICENSE-names.txt"
