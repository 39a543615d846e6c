#!/usr/bin/env bash
# The real window, tested like the headless one: under Xvfb (1024 x 768) the game runs with
# OpenGL on Mesa's software rasteriser in four setups (windowed and full screen, each with and
# without a window manager) and is driven with real X events: the welcome box with a typed
# name, the help pages (a quick click whose press and release fall into one frame), level 1
# (shots, Escape, the pause menu, back), the main menu (in a window: resized to another shape,
# so the menu, the options and their clicks go through a letterbox), the options (a volume
# drag, full screen off and on again), the continue box, the map (maximised by the window
# manager, which the game takes as full screen), and Ctrl+Esc. At fixed checkpoints the
# window's pixels are compared with the software renderer's picture of the same screen (a
# headless run of the same steps): a shift, a wrong scale or a missing layer breaks the bound.
# Two more setups have no OpenGL 2.1 (none at all; 1.5 without shaders): the game must say so
# and end with a non-zero code.
# Pictures (window | software) and the table go to build/window-check/ (or $OUT).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
OUT=${OUT:-$BUILD/window-check}
GAME=${GAME:-$BUILD/orbivale}
SETUPS=${SETUPS:-"windowed windowed-wm fullscreen fullscreen-wm no-gl gl-1.5"} # a subset with SETUPS="..."
CMP=$BUILD/orbivale_wincmp
FRAME_MS=16 # a headless frame: an event of frame F is sent at F * 16 ms of the game's clock
for tool in Xvfb xdotool xwd xwininfo openbox wmctrl; do
  command -v $tool >/dev/null || { echo "test-window: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done
[ -x "$GAME" ] && [ -x "$CMP" ] || { echo "test-window: build $GAME and $CMP first"; exit 1; }
rm -rf "$OUT"
mkdir -p "$OUT"

# The steps, in logical screen units, as a headless script: frame, event. A checkpoint line
# "<frame> shot NAME" is where the window is captured; the software picture is taken there.
STEPS=$(
  cat <<'EOF'
20 text Tester
60 shot welcome
80 key 13
140 shot help1
160 quick 528 553
220 shot help2
240 key 13
480 shot hint
500 click 318 376
560 click 330 520
620 click 470 520
680 key 27
740 shot pause
760 click 400 395
820 key 27
880 click 400 292
900 resize 1000 640
960 shot menu
980 click 678 376
1040 shot options
1060 drag 475 317 400 317
1120 toggle 405 442
1200 toggle 405 442
1280 click 405 546
1340 click 679 183
1400 shot continue
1420 click 483 389
1500 shot map
1520 maximise
1580 shot map-max
EOF
)
# The hint box and the pause menu stand over a level that rolled on for a while (the real
# window's timing is not the headless one to the frame): a wider bound there.
declare -A MEAN_MAX=([hint]=16 [pause]=16)
declare -A OVER_MAX=([hint]=15 [pause]=15)
MEAN_DEFAULT=8
OVER_DEFAULT=8

# The headless script of the steps up to (not including) frame $1.
headless_script() {
  local upto=$1
  echo "$STEPS" | while read -r f kind a b c d; do
    [ "$f" -ge "$upto" ] && break
    case $kind in
    text) echo "$f text $a" ;;
    key) echo "$f key $a" ;;
    click | toggle) echo "$f click $a $b" ;;
    quick) printf '%s mouse_move %s %s\n%s mouse_down 1\n%s mouse_up 1\n' "$f" "$a" "$b" $((f + 1)) $((f + 1)) ;;
    drag)
      printf '%s mouse_move %s %s\n%s mouse_down 1\n' "$f" "$a" "$b" $((f + 1))
      printf '%s mouse_move %s %s\n%s mouse_move %s %s\n%s mouse_up 1\n' $((f + 3)) $(((a + c) / 2)) "$d" \
        $((f + 5)) "$c" "$d" $((f + 7))
      ;;
    esac
  done
}

# Software pictures of every checkpoint, from one headless run of all the steps: a checkpoint of
# frame F is the picture after F frames, as a run ending there would leave it.
ref_dir=$(mktemp -d)
headless_script 1000000 >"$ref_dir/script"
shots=()
last=0
while read -r f kind name _; do
  [ "$kind" = shot ] || continue
  shots+=(--screenshot "$OUT/ref-$name.png@$f")
  last=$f
done <<<"$STEPS"
"$GAME" --headless --seed 1 --save-dir "$ref_dir/save" --script "$ref_dir/script" --frames "$last" \
  "${shots[@]}" >"$OUT/ref.log" 2>&1 || { echo "test-window: the software run failed ($OUT/ref.log)"; exit 1; }
rm -rf "$ref_dir"

# Window-relative pixel of logical point ($1, $2), through the letterbox of the window's size.
WIN=""
to_window() {
  local geo w h ow oh
  geo=$(xdotool getwindowgeometry --shell "$WIN")
  w=$(echo "$geo" | sed -n 's/^WIDTH=//p')
  h=$(echo "$geo" | sed -n 's/^HEIGHT=//p')
  if [ $((w * 600)) -le $((h * 800)) ]; then ow=$w oh=$((w * 600 / 800)); else oh=$h ow=$((h * 800 / 600)); fi
  echo $(((w - ow) / 2 + ($1 * ow + ow / 2) / 800)) $(((h - oh) / 2 + ($2 * oh + oh / 2) / 600))
}

# Captures checkpoint $3 of setup $1 into $2 and compares it with its software picture. The
# window shows a frame only once the game has drawn it, and on a loaded machine a screen change
# can still be under way at the checkpoint's time (a black frame between screens): the capture
# is taken again, up to CAPTURE_TRIES times a quarter second apart, until it is within the
# bound. A wrong size, a shift or a missing layer never comes within it, so it still fails.
CAPTURE_TRIES=${CAPTURE_TRIES:-40}
capture() {
  local name=$1 dir=$2 cp=$3 line="" ok=FAIL try
  for try in $(seq "$CAPTURE_TRIES"); do
    xwd -silent -id "$WIN" >"$dir/$cp.xwd"
    if line=$("$CMP" "$dir/$cp.xwd" "$OUT/ref-$cp.png" "$dir/$cp.png"); then
      local mean over
      mean=$(echo "$line" | sed -E 's/.*mean block difference ([0-9.]+).*/\1/')
      over=$(echo "$line" | sed -E 's/.*: ([0-9.]+) %$/\1/')
      if awk -v m="$mean" -v o="$over" -v mm="${MEAN_MAX[$cp]:-$MEAN_DEFAULT}" \
        -v om="${OVER_MAX[$cp]:-$OVER_DEFAULT}" 'BEGIN { exit !(m <= mm && o <= om) }'; then
        ok=ok
        break
      fi
    else
      line="can't compare"
    fi
    sleep 0.25
  done
  rm -f "$dir/$cp.xwd"
  printf '%-14s %-9s %s  %s (capture %s)\n' "$name" "$cp" "$line" "$ok" "$try" | tee -a "$OUT/table.txt"
  [ "$ok" = ok ]
}

# Waits until the game's clock (the window title "Orbivale @MS", see --title-clock) reaches $1
# ms: the steps keep to the game's time however slowly a loaded machine draws. False after a
# minute without getting there.
wait_clock() {
  local want=$1 now
  for _ in $(seq 1200); do
    now=$(xdotool getwindowname "$WIN" 2>/dev/null | sed -n 's/.*@\([0-9]*\)$/\1/p')
    [ -n "$now" ] && [ "$now" -ge "$want" ] && return 0
    sleep 0.05
  done
  return 1
}

# The window's position and size as one line.
geometry() {
  xdotool getwindowgeometry --shell "$WIN" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '
}

# Waits until the geometry differs from $1 and then stays the same for half a second (ten
# seconds at most).
settle() {
  local before=$1 now last="" same=0
  for _ in $(seq 200); do
    now=$(geometry)
    if [ "$now" != "$before" ]; then
      if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
      [ "$same" -ge 10 ] && return 0
    fi
    last=$now
    sleep 0.05
  done
  return 1
}

# Starts an X server of 1024 x 768 on a free display (extra Xvfb options in "$@"): its
# process id in XPID, DISPLAY set to it. False when it did not come up within ten seconds.
XPID=""
start_x() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "$@" 3>"$fifo" >/dev/null 2>&1 &
  XPID=$!
  local number=""
  read -r -t 10 number <"$fifo" || true
  rm -f "$fifo"
  [ -n "$number" ] || { echo "test-window: Xvfb did not start"; return 1; }
  export DISPLAY=:$number
}

# One setup: $1 name, $2 window option, $3 1 with a window manager.
run_setup() {
  local name=$1 mode=$2 wm=$3
  local dir="$OUT/$name" pids=() rc=0
  mkdir -p "$dir"
  start_x || return 1
  pids+=("$XPID")
  if [ "$wm" = 1 ]; then
    openbox >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
  fi
  "$GAME" "$mode" --title-clock --seed 1 --save-dir "$dir/save" >"$dir/game.log" 2>&1 &
  local game=$!
  for _ in $(seq 50); do
    WIN=$(xdotool search --name '^Orbivale' 2>/dev/null | head -1 || true)
    [ -n "$WIN" ] && break
    sleep 0.2
  done
  [ -n "$WIN" ] || { echo "$name: no window"; kill "$game" "${pids[@]}" 2>/dev/null; return 1; }
  xdotool mousemove --window "$WIN" 400 300 # keys go where the pointer is when nothing manages focus
  while read -r f kind a b c d; do
    wait_clock $((f * FRAME_MS)) || { echo "$name: the game's clock stopped before frame $f"; rc=1; break; }
    case $kind in
    shot) capture "$name" "$dir" "$a" || rc=1 ;;
    text) xdotool type --delay 60 "$a" ;;
    key)
      case $a in 13) xdotool key Return ;; 27) xdotool key Escape ;; esac
      ;;
    click) xdotool mousemove --window "$WIN" $(to_window "$a" "$b") sleep 0.2 click 1 ;;
    maximise)
      # The window manager's maximise: the game takes it as a wish for full screen.
      if [ "$wm" = 1 ] && [ "$mode" = --windowed ]; then
        local before
        before=$(geometry)
        wmctrl -i -r "$WIN" -b add,maximized_vert,maximized_horz
        settle "$before" || { echo "$name: maximising did not change the window at frame $f"; rc=1; }
      fi
      ;;
    resize)
      # A window the player drags to another shape: the game letterboxes into it and maps the
      # pointer through the bars. Full screen keeps the display's size.
      if [ "$mode" = --windowed ]; then
        local before
        before=$(geometry)
        # Moved to the corner first: a window reaching past the display's edge is captured cut.
        xdotool windowmove "$WIN" 0 0 windowsize "$WIN" "$a" "$b"
        settle "$before" || { echo "$name: the window did not take its new size at frame $f"; rc=1; }
      fi
      ;;
    toggle)
      # The full-screen button: the window system resizes and moves the window, so the next
      # step waits until the window has its new size and keeps it.
      local before
      before=$(geometry)
      xdotool mousemove --window "$WIN" $(to_window "$a" "$b") sleep 0.2 click 1
      settle "$before" || { echo "$name: the window did not change size at frame $f"; rc=1; }
      ;;
    quick) xdotool mousemove --window "$WIN" $(to_window "$a" "$b") sleep 0.2 mousedown 1 mouseup 1 ;;
    drag)
      local p q
      p=$(to_window "$a" "$b")
      q=$(to_window "$c" "$d")
      xdotool mousemove --window "$WIN" $p sleep 0.3 mousedown 1 sleep 0.3 \
        mousemove --window "$WIN" $(to_window $(((a + c) / 2)) "$d") sleep 0.3 mousemove --window "$WIN" $q sleep 0.3 mouseup 1
      ;;
    esac
    # Beside the game's own "input:" lines in game.log: when each step went out, by its clock.
    echo "step $f $kind $a $b sent @$(xdotool getwindowname "$WIN" 2>/dev/null | sed -n 's/.*@//p')" >>"$dir/steps.log"
  done <<<"$STEPS"
  xdotool key ctrl+Escape
  for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
  if kill -0 "$game" 2>/dev/null; then
    echo "$name: Ctrl+Esc did not end the game"
    kill "$game"
    rc=1
  else
    wait "$game" || { echo "$name: the game ended with code $?"; rc=1; }
  fi
  kill "${pids[@]}" 2>/dev/null || true
  wait "${pids[@]}" 2>/dev/null || true
  # The drag lowered the effects volume; full screen went off and on, so it is as it started,
  # but a maximised window went full screen.
  local vol wmode
  vol=$(sed -n 's/^FX_VOL=//p' "$dir/save/config.txt" | tr -d '\r')
  wmode=$(sed -n 's/^WINDOWED_MODE=//p' "$dir/save/config.txt" | tr -d '\r')
  awk -v v="$vol" 'BEGIN { exit !(v + 0 < 0.75) }' || { echo "$name: FX_VOL=$vol, the drag was not kept"; rc=1; }
  [ "$wmode" = "$([ "$mode" = --windowed ] && [ "$wm" = 0 ] && echo 1 || echo 0)" ] ||
    { echo "$name: WINDOWED_MODE=$wmode"; rc=1; }
  return $rc
}

# No OpenGL 2.1 for the game: a display without OpenGL at all (no-gl: Xvfb without GLX) or one
# whose OpenGL is 1.5 without the shading language the renderer needs (gl-1.5: Mesa told to
# offer no more). The game says so in a box and in its log, and ends with a non-zero code once
# the box is answered. $1 the setup's name, $2 the X server's extra option ("" for none), the
# rest NAME=VALUE settings for the game's environment.
run_no_gl() {
  local name=$1 xopt=$2 dir="$OUT/$1" xpid game box="" rc=0
  shift 2
  mkdir -p "$dir"
  # shellcheck disable=SC2086 # one option or none
  start_x $xopt || return 1
  xpid=$XPID
  env "$@" "$GAME" --windowed --save-dir "$dir/save" >"$dir/game.log" 2>&1 &
  game=$!
  for _ in $(seq 120); do
    # The box is the window named "Orbivale" without a class (the game's own window has one).
    box=$(xwininfo -root -tree 2>/dev/null | awk '/"Orbivale": \(\)/ {print $1; exit}')
    [ -n "$box" ] && break
    sleep 0.25
  done
  if [ -z "$box" ]; then
    echo "$name: no message box"
    rc=1
  else
    # Its one button, OK, stands at the bottom in the middle. (Return would do when the box has
    # the keyboard, but where the game's own window was made first, it keeps the keyboard while
    # nothing manages the focus.)
    local geo bw bh
    geo=$(xdotool getwindowgeometry --shell "$box")
    bw=$(echo "$geo" | sed -n 's/^WIDTH=//p')
    bh=$(echo "$geo" | sed -n 's/^HEIGHT=//p')
    xdotool mousemove --window "$box" $((bw / 2)) $((bh - 25)) sleep 0.3 click 1
  fi
  for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
  if kill -0 "$game" 2>/dev/null; then
    echo "$name: the game did not end"
    kill "$game"
    rc=1
  elif wait "$game"; then
    echo "$name: the game ended with code 0"
    rc=1
  fi
  grep -q "Sorry, can't initialize screen device" "$dir/game.log" || { echo "$name: no log line"; rc=1; }
  kill "$xpid" 2>/dev/null || true
  wait "$xpid" 2>/dev/null || true
  printf '%-14s %-9s %s\n' "$name" box "$([ $rc = 0 ] && echo "message box, log line, non-zero exit: ok" || echo FAIL)" |
    tee -a "$OUT/table.txt"
  return $rc
}

status=0
for setup in $SETUPS; do
  case $setup in
  windowed) run_setup windowed --windowed 0 || status=1 ;;
  windowed-wm) run_setup windowed-wm --windowed 1 || status=1 ;;
  fullscreen) run_setup fullscreen --fullscreen 0 || status=1 ;;
  fullscreen-wm) run_setup fullscreen-wm --fullscreen 1 || status=1 ;;
  no-gl) run_no_gl no-gl "-extension GLX" || status=1 ;;
  gl-1.5) run_no_gl gl-1.5 "" MESA_GL_VERSION_OVERRIDE=1.5 MESA_GLSL_VERSION_OVERRIDE=110 || status=1 ;;
  *) echo "test-window: unknown setup $setup"; status=1 ;;
  esac
done
if [ $status = 0 ]; then echo "test-window: every setup and checkpoint passed ($OUT)"; else echo "test-window: FAILED ($OUT)"; fi
exit $status
