#!/bin/sh
# Runs the race probe (the program given) and passes only when ThreadSanitizer reported
# every one of its deliberate races. The suppressions come in TSAN_OPTIONS, as for every test.
probe="$1"
out=$("$probe" 2>&1)
status=$?
echo "$out"
if [ "$status" -ne 66 ]; then
    echo "race probe: expected ThreadSanitizer's exit status 66, got $status" >&2
    exit 1
fi
for name in raceFromThreadRun raceFromWorkerSlot raceInQueuedSlot; do
    if ! echo "$out" | grep -q "Location is global '$name'"; then
        echo "race probe: the race on $name was not reported" >&2
        exit 1
    fi
done
echo "race probe: every deliberate race was reported"
