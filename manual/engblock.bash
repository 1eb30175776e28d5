# bash completion for engblock: its options, and the values they take.
# Made by manual/make_manual.py from manual/engblock.txt; do not edit.
_engblock() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=
    [ "$COMP_CWORD" -gt 0 ] && prev=${COMP_WORDS[COMP_CWORD-1]}
    case $prev in
        --layout-finder) COMPREPLY=($(compgen -W 'projection textlines' -- "$cur")); return ;;
        --refine-off) COMPREPLY=($(compgen -W 'height-tolerance narrow-full letter-gap latin-lines between-letters tall-letters pitch-letters join-pieces narrow-gap mono-pitch marks particles kana-pieces wide-cells verify attach-marks narrow-words narrow-single accept-one' -- "$cur")); return ;;
        --pages|--dpi|--threshold|-j|--jobs) COMPREPLY=(); return ;;
        --list|--layout|--print-layout|--trace|--overlay|--crops|--recognizer) COMPREPLY=($(compgen -f -- "$cur")); return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '- --list --pages --dpi --layout --layout-finder --no-deskew --no-rotate --threshold --print-layout --json --hocr --tsv -H --with-filename --no-filename --trace --overlay --crops --read --show-cells --recognizer --no-recognizer --exact --refine --refine= --refine-off -j --jobs --help -v --version' -- "$cur"))
        return
    fi
    COMPREPLY=($(compgen -f -- "$cur"))
}
complete -o filenames -F _engblock engblock
