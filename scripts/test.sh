#!/usr/bin/env bash
# test.sh - from a fresh Debian machine to every test run:
#     1. deps.sh test installs whatever the build and tests need (as root);
#     2. build.sh builds build/windows, build/asan, build/native and build/tsan;
#     3. ctest runs every test of build/asan (all of them under the
#        sanitizers), then every test of build/native, which includes the
#        Windows checks: export tables, the host program and the tool under
#        Wine, then the thread tests of build/tsan (label threads) under
#        ThreadSanitizer.
# Exits non-zero when a build or any test fails; ends with ctest's summary
# lines of every tree and one line of totals.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
started=$(date +%s)

bash scripts/deps.sh test </dev/null || exit 1

status=0
bash scripts/build.sh </dev/null || status=1

jobs=$(nproc 2>/dev/null || echo 4)
summary=()
passed=0
failed=0
skipped=0
for tree in asan native tsan; do
  echo "== ctest build/$tree"
  select=()
  [ "$tree" = tsan ] && select=(-L threads)
  log="build/$tree/ctest.log"
  if [ ! -f "build/$tree/CTestTestfile.cmake" ]; then
    echo "test: build/$tree is not configured" >&2
    status=1
    continue
  fi
  ctest --test-dir "build/$tree" "${select[@]}" --output-on-failure --timeout 1500 -j "$jobs" </dev/null 2>&1 | tee "$log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [ -z "$line" ]; then
    summary+=("build/$tree: no test ran")
    status=1
    continue
  fi
  summary+=("build/$tree:" "$line")
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")
  skip=$(grep -c '\*\*\*Skipped' "$log" || true)
  failed=$((failed + bad))
  skipped=$((skipped + skip))
  passed=$((passed + total - bad - skip))
done

echo
echo "== summary ($(($(date +%s) - started)) s)"
printf '%s\n' "${summary[@]}"
echo "$passed passed, $failed failed, $skipped skipped"
exit $status
