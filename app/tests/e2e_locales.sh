# Sourced by e2e_test.sh after its own run, in the same X server and with its helpers: the
# program in locales of different kinds (a legacy codeset, an era calendar, right to left, a
# two-digit year) starts, draws, takes a birth date typed with separators the way people there
# write it, closes with status 0 and prints nothing on the console. One start is handed Qt's
# own options, which the program must not read. In right-to-left locales the chart's date lines
# read in their script's direction, with the year written whole.

# LOCALE KEYS BIRTH [PROGRAM ARGUMENTS...]: KEYS are typed into the birth-date picker, then Tab.
# With DIRECTION (ltr or rtl) set, the typed chart's date line under Neptune must show its text
# laid out in that direction (and, for rtl with words, differ from it laid out left to right:
# digits and slashes alone read the same both ways), and hold a year of four digits.
run_in_locale() {
    local locale=$1 keys=$2 birth=$3
    shift 3
    local name=${locale//[^A-Za-z0-9_]/_}
    test_name="e2e: $locale"
    LC_ALL=$locale start_program "$app" "$@"
    eval "$(xdotool getwindowgeometry --shell "$win")"
    LC_ALL=$locale "$checker" chart "$X" "$Y" 2011-08-08 "$today" 15 "$out/e2e_${name}_start.png" ||
        fail "first chart is not the one for 8 August 2011 and today"

    xdotool windowfocus --sync "$win"
    xdotool type --delay 60 "$keys"
    xdotool key --delay 60 Tab
    LC_ALL=$locale "$checker" chart "$X" "$Y" "$birth" "$today" 15 "$out/e2e_${name}_typed.png" ||
        fail "chart did not follow \"$keys\" typed as $birth"
    if [ -n "${direction:-}" ]; then
        check_date_line "$locale" "$birth" "$out/e2e_${name}_typed.png"
    fi

    close_program "$checker"
    [ ! -s "$work/app.log" ] || fail "the program wrote on the console"
    echo "e2e: $locale: started, drew, took \"$keys\" as $birth, closed"
}

# LOCALE BIRTH SCREENSHOT: the date line check of run_in_locale, on the chart on the screen. The
# right-to-left locales' languages are not among the program's, so its words are English.
check_date_line() {
    local locale=$1 birth=$2 shot=$3 line
    LC_ALL=$locale "$checker" lines "$birth" "$today" Neptune "$work/lines.txt"
    line=$(sed -n 4p "$work/lines.txt")
    grep -Eq '[0-9]{4}' <<<"$line" || fail "Neptune's date line \"$line\" has no four-digit year"
    LC_ALL=$locale "$checker" dateline "$X" "$Y" "$birth" "$today" Neptune "$direction" "$shot" ||
        fail "Neptune's date line is not laid out $direction"
    if [ "$direction" = rtl ] && grep -Pq '[^\x00-\x7F]' <<<"$line" &&
        LC_ALL=$locale "$checker" dateline "$X" "$Y" "$birth" "$today" Neptune ltr "$shot.ltr"; then
        fail "Neptune's date line \"$line\" reads the same left to right"
    fi
}

run_in_locale de_DE.UTF-8 3.5.80 1980-05-03 -qwindowtitle Fremd -reverse
run_in_locale ja_JP.eucJP 1980-5-3 1980-05-03
run_in_locale th_TH.UTF-8 29/2/1980 1980-02-29
run_in_locale fa_IR 1980/5/3 1980-05-03
direction=rtl run_in_locale ar_EG.UTF-8 3/5/1980 1980-05-03
direction=rtl run_in_locale he_IL.UTF-8 3/5/1980 1980-05-03
