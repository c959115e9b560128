#!/usr/bin/env bash
# Measures spirala side by side with a bare Qt Widgets window, on a private virtual X server:
#   - ParseReal against strtold on the same texts, the tick's numbers (two SpiralPoints and the
#     step decision) and one whole tick (Google Benchmark), with the x87 unit's arithmetic (build/)
#     and with the software arithmetic (build-soft/);
#   - start-up to the first mapped window (median of 11 runs each);
#   - peak memory, and CPU used over 60 s once a spiral of 800 degrees is complete, against the
#     bare window idling with its 100 ms timer over the same 60 s;
#   - the whole process's CPU in % of one core: while 800 and 20 are drawn, once the spiral is
#     complete, and for 60 s each of a spiral without end (1e5120 and 20) beyond the plot, with the
#     grid and the read-out hidden and shown.
# Prints the figures, their ratios and the targets. Usage: bench/measure.sh
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${SPIRALA_IN_XVFB:-}" ]; then
    source scripts/setup.sh
    ensure_packages "${SPIRALA_BUILD_PACKAGES[@]}" libbenchmark-dev libxcb1-dev xvfb xauth xdotool
    build_project build
    build_project build-soft -DSPIRALA_SOFT_EXTENDED=ON
    export SPIRALA_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t) ? "within target" : "MISSED" }'; }
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
peak_kb() { awk '/^VmHWM/ { print $2 }' /proc/"$1"/status; }

for bin in build build-soft; do
    arithmetic=$([ "$bin" = build ] && echo "x87 unit" || echo "software")
    echo "== ${arithmetic} arithmetic ($bin/): ParseReal against strtold, 10 texts a round"
    csv=$("$bin"/bench/bench_parsereal --benchmark_format=csv 2>/dev/null)
    parse=$(awk -F, '$1 == "\"BM_ParseReal\"" { print $4 }' <<<"$csv")
    strtold=$(awk -F, '$1 == "\"BM_strtold\"" { print $4 }' <<<"$csv")
    parse_ratio=$(awk -v a="$parse" -v b="$strtold" 'BEGIN { printf "%.2f", a / b }')
    echo "ParseReal ${parse} ns, strtold ${strtold} ns: ratio ${parse_ratio} (target <= 2): $(verdict "$parse_ratio" 2)"

    echo "== ${arithmetic} arithmetic: the tick's numbers, and one sine and cosine"
    csv=$("$bin"/bench/bench_spiral --benchmark_format=csv 2>/dev/null)
    numbers=$(awk -F, '$1 == "\"BM_TickNumbers\"" { printf "%.2f", $4 / 1000 }' <<<"$csv")
    sincos=$(awk -F, '$1 == "\"BM_SinCos\"" { printf "%.2f", $4 / 1000 }' <<<"$csv")
    echo "two SpiralPoints and the step decision ${numbers} us; sinCos ${sincos} us"

    echo "== ${arithmetic} arithmetic: one whole tick, at device pixel ratios 1 and 2"
    csv=$(QT_QPA_PLATFORM=offscreen "$bin"/bench/bench_tick --benchmark_format=csv 2>/dev/null)
    for ratio in 1 2; do
        tick_ns=$(awk -F, -v n="\"BM_TickDrawing/$ratio\"" '$1 == n { print $4 }' <<<"$csv")
        idle_ns=$(awk -F, -v n="\"BM_TickComplete/$ratio\"" '$1 == n { print $4 }' <<<"$csv")
        tick_us=$(awk -v t="$tick_ns" 'BEGIN { printf "%.1f", t / 1000 }')
        share=$(awk -v t="$tick_ns" 'BEGIN { printf "%.4f", t / 1e8 * 100 }')
        echo "ratio $ratio: drawing tick ${tick_us} us (${share} % of the 100 ms budget; target <= 50 us):" \
            "$(verdict "$tick_us" 50)"
        echo "ratio $ratio: tick of a complete spiral $(awk -v t="$idle_ns" 'BEGIN { printf "%.2f", t / 1000 }') us"
    done
done
bin=build

echo "== start-up to the first mapped window, median of 11 runs"
spirala_runs=()
bare_runs=()
label_runs=()
for _ in $(seq 11); do
    spirala_runs+=("$("$bin"/bench/startuptime "$bin"/shell/spirala 2>/dev/null || true)")
    bare_runs+=("$("$bin"/bench/startuptime "$bin"/bench/barewindow 2>/dev/null || true)")
    label_runs+=("$("$bin"/bench/startuptime "$bin"/bench/barewindow label 2>/dev/null || true)")
done
spirala_start=$(printf '%s\n' "${spirala_runs[@]}" | grep . | median)
bare_start=$(printf '%s\n' "${bare_runs[@]}" | grep . | median)
label_start=$(printf '%s\n' "${label_runs[@]}" | grep . | median)
start_ratio=$(awk -v a="$spirala_start" -v b="$bare_start" 'BEGIN { printf "%.2f", a / b }')
label_ratio=$(awk -v a="$spirala_start" -v b="$label_start" 'BEGIN { printf "%.2f", a / b }')
echo "spirala ${spirala_start} ms, bare window ${bare_start} ms: ratio ${start_ratio} (target <= 1.2): $(verdict "$start_ratio" 1.2)"
echo "bare window with one label ${label_start} ms: spirala's ratio to it ${label_ratio}"

echo "== peak memory and CPU, side by side"
seconds=60
share() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%.2f", n / (s * 1e9) * 100 }'; }
"$bin"/shell/spirala 2>/dev/null &
spirala=$!
"$bin"/bench/barewindow 2>/dev/null &
bare=$!
"$bin"/bench/barewindow label 2>/dev/null &
label=$!
trap 'kill $spirala $bare $label 2>/dev/null || true' EXIT
window=$(xdotool search --sync --name 'Archim' | head -n 1)
xdotool search --sync --name 'bare window' >/dev/null
xdotool windowfocus --sync "$window"
xdotool type --delay 50 800
xdotool key --delay 50 Tab Tab Tab
xdotool type --delay 50 20
xdotool key --delay 50 shift+Tab shift+Tab space
# The 134 pieces of 800 degrees take 13.4 s.
drawing_cpu0=$(cpu_ns $spirala)
sleep 13
drawing_cpu=$(($(cpu_ns $spirala) - drawing_cpu0))
sleep 2
spirala_cpu0=$(cpu_ns $spirala)
bare_cpu0=$(cpu_ns $bare)
sleep $seconds
spirala_cpu=$(($(cpu_ns $spirala) - spirala_cpu0))
bare_cpu=$(($(cpu_ns $bare) - bare_cpu0))
cpu_ratio=$(awk -v a="$spirala_cpu" -v b="$bare_cpu" 'BEGIN { printf "%.2f", a / b }')
echo "CPU over $seconds s: spirala $((spirala_cpu / 1000000)) ms, bare window $((bare_cpu / 1000000)) ms:" \
    "ratio ${cpu_ratio} (target <= 1.2): $(verdict "$cpu_ratio" 1.2)"
spirala_peak=$(peak_kb $spirala)
bare_peak=$(peak_kb $bare)
label_peak=$(peak_kb $label)
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
extra_mb=$(mb $((spirala_peak - bare_peak)))
echo "peak memory: spirala $(mb "$spirala_peak") MB, bare window $(mb "$bare_peak") MB:" \
    "+${extra_mb} MB (target <= +5 MB): $(verdict "$extra_mb" 5)"
echo "bare window with one label $(mb "$label_peak") MB: spirala +$(mb $((spirala_peak - label_peak))) MB over it"

# From OK, back to the angle; the tip of 1e5120 and 20 leaves the plot's farthest corner, r = 403,
# after 193 pieces, 19.3 s.
xdotool key --delay 50 shift+Tab
xdotool type --delay 50 1e5120
xdotool key --delay 50 Tab space
sleep 25
endless_cpu0=$(cpu_ns $spirala)
sleep $seconds
endless_cpu=$(($(cpu_ns $spirala) - endless_cpu0))
xdotool key --delay 50 alt+m alt+o
sleep 1
overlay_cpu0=$(cpu_ns $spirala)
sleep $seconds
overlay_cpu=$(($(cpu_ns $spirala) - overlay_cpu0))
echo "CPU of spirala, % of one core: drawing 800 and 20 $(share "$drawing_cpu" 13) % (13 s)," \
    "complete $(share "$spirala_cpu" $seconds) %; without end, beyond the plot:" \
    "$(share "$endless_cpu" $seconds) % with the grid and the read-out hidden," \
    "$(share "$overlay_cpu" $seconds) % with them shown ($seconds s each)"
