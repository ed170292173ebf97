# Sourced by the screenshot scripts, on the display that tests/e2e/headless.sh made: reads
# PENNOLO_SHOT_CONFIG ("WIDTHxHEIGHT PALETTE SCALE"), gives the program a private home in $work
# (its data and settings), sets the scale factor and, for the "dark" palette, the "darker" colour
# scheme of qt6ct as a desktop without its own theme would set it; defines `shoot WINDOW PAGE`
# (into $out as PAGE-$tag.png) and `key KEY...` (pressed, then a pause for the window).
# shellcheck shell=bash
read -r size palette scale <<<"$PENNOLO_SHOT_CONFIG"
tag="$size-$palette-x$scale"
# shellcheck source=../tests/e2e/lib.sh
. tests/e2e/lib.sh
work=$(mktemp -d)
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config QT_SCALE_FACTOR=$scale
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
if [ "$palette" = dark ]; then
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<EOF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
EOF
    export QT_QPA_PLATFORMTHEME=qt6ct
fi

shoot() { import -window "$1" "$out/$2-$tag.png" && echo "docs/screens/$2-$tag.png"; }
key() { xdotool key --clearmodifiers "$@"; sleep "${PAUSE:-0.6}"; }
