# Sourced by every script: where things are, and how a Windows program gets a display and a prefix.
set -euo pipefail

root=$(readlink -f "$(dirname "${BASH_SOURCE[0]}")/../..")
lib=$root/scripts/lib
prefixes=$root/build/wine

case ${CONFIG:=release} in
  release) build=$root/build ;;
  checked) build=$root/build/checked ;;
  *) echo "CONFIG is 'release' or 'checked', not '$CONFIG'" >&2; exit 2 ;;
esac

# build_targets TARGET...: installs what is missing, configures once, and builds. It says in a line what it builds;
# what the compiler says comes through whole, and CMake's output only when it fails.
build_targets() {
  "$lib/install"
  export CCACHE_BASEDIR=$root
  local first=false
  if [[ ! -e $build/build.ninja ]]; then
    first=true
    echo "Preparing the build in $build"
    mkdir -p "$build"
    if ! cmake -S "$root" -B "$build" -G Ninja --log-level=WARNING -DLISTEDITOR_CONFIG="$CONFIG" \
      --toolchain "$root/cmake/mingw32.cmake" >"$build/configure.log" 2>&1; then
      cat "$build/configure.log" >&2
      exit 1
    fi
  fi
  cmake --build "$build" --target "$@" 2>&1 | without_steps "$first"
}

# Keeps Ninja's line per step and CMake's notes from the terminal, and says once how many steps there are.
without_steps() {
  local line said=false
  while IFS= read -r line || [[ -n $line ]]; do
    if [[ $line =~ ^\[[0-9]+/([0-9]+)\]\  ]]; then
      [[ $said == true || $line == *' Re-checking globbed directories...' || $line == *' Re-running CMake...' ]] &&
        continue
      echo "Building: ${BASH_REMATCH[1]} steps$([[ $1 == false ]] || echo ', which take a few minutes the first time')"
      said=true
    elif [[ $line != '-- '* && $line != 'ninja: no work to do.' ]]; then
      printf '%s\n' "$line"
    fi
  done
}

# Passes on what it reads but Wine's own remarks, which Wine prints whatever WINEDEBUG says ("wine: Read access denied
# for device ..."). A user who sets WINEDEBUG gets everything.
without_wine_remarks() {
  if [[ -n ${WINEDEBUG:-} ]]; then
    cat
  else
    grep -avE '^(wine: |[0-9a-f]{4}:(fixme|err|warn|trace):)' || true
  fi
}

# The user's locale when its characters are UTF-8, else C.UTF-8, which Debian always has.
own_locale() {
  local name=${LC_ALL:-${LANG:-C}}
  [[ ${name^^} == *.UTF*8* ]] || name=C.UTF-8
  printf '%s\n' "$name"
}

# in_locale NAME COMMAND...: runs COMMAND in the UTF-8 locale NAME alone. Wine takes from it its own language and
# fonts, and the encoding of file names, which a locale that the system cannot load leaves at ASCII. So one that is
# not generated is made once from its definition, and C.UTF-8 stands in for a name that has none. The shell itself
# would warn of such a locale, so only the command gets it.
in_locale() {
  local name=$1 found=()
  shift
  if [[ $(LC_ALL=$name locale charmap 2>/dev/null) != UTF-8 ]]; then
    local made=${XDG_CACHE_HOME:-$HOME/.cache}/listeditor/locales
    if [[ ! -d $made/$name ]]; then
      # The definition is the name without its character set, with its modifier: ca_ES@valencia.
      local definition=${name%%.*} work
      [[ $name != *@* ]] || definition+=@${name#*@}
      mkdir -p "$made"
      work=$(mktemp -d -p "$made")
      # Another run may be making it too; the first to finish gives it.
      if localedef -i "$definition" -f UTF-8 "$work/locale" >/dev/null 2>&1; then
        mv -T "$work/locale" "$made/$name" 2>/dev/null || true
      fi
      rm -rf "$work"
    fi
    if [[ -d $made/$name ]]; then
      found=("LOCPATH=$made")
    else
      name=C.UTF-8
    fi
  fi
  env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LANGUAGE LANG="$name" "${found[@]}" "$@"
}

# Starts a virtual display and points DISPLAY at it.
start_display() {
  local number
  exec {display_pipe}< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -noreset 2>/dev/null)
  display_pid=$!
  read -r -t 60 -u "$display_pipe" number || { echo "the virtual display did not start" >&2; exit 1; }
  exec {display_pipe}<&-
  export DISPLAY=:$number
}

stop_display() {
  [[ -z ${display_pid:-} ]] || kill "$display_pid" 2>/dev/null || true
}

# Ends every program of WINEPREFIX and waits until its server has gone.
stop_wine() {
  [[ -d ${WINEPREFIX:-} ]] || return 0
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}

# Setting up a prefix is slow, so it is done once; the prefixes in use are copies of this one.
make_template() (
  mkdir -p "$prefixes"
  exec {lock}>"$prefixes/lock"
  flock "$lock"
  [[ $prefixes/template/ready -nt $lib/prefix.reg && $prefixes/template/ready -nt $lib/common.sh ]] && exit 0

  export WINEPREFIX=$prefixes/template
  rm -rf "$WINEPREFIX"
  trap 'stop_wine; stop_display' EXIT
  start_display {lock}>&-
  if ! timeout 600 "$lib/wine32" regedit /S "Z:$lib/prefix.reg" >"$prefixes/template.log" 2>&1 {lock}>&-; then
    echo "Wine could not set up its prefix:" | cat - "$prefixes/template.log" >&2
    exit 1
  fi
  stop_wine
  # Wine started this way misses its own fonts: Tahoma for dialogs, and Marlett for the glyphs on caption buttons.
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts"
  touch "$WINEPREFIX/ready"
)

# copy_template PREFIX: the system's files are linked, the registry is the copy's own.
copy_template() {
  make_template
  mkdir -p "$1"
  cp -al "$prefixes/template/." "$1"
  cp --remove-destination "$prefixes"/template/*.reg "$1"
}

# What the file tests cannot make from inside Wine: a second drive, two more ways to it, a link that leads out of a
# tree, a folder of another file system, and two files whose names differ only in case, once for each place to move
# them to.
add_file_fixtures() {
  mkdir -p "$WINEPREFIX"/drive_y "$WINEPREFIX"/drive_c/linked/{tree,outside,twins/c,twins/y,twins/e}
  elsewhere=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
  ln -s "$elsewhere" "$WINEPREFIX/drive_c/linked/elsewhere"
  local twins
  for twins in "$WINEPREFIX"/drive_c/linked/twins/*; do
    printf lower >"$twins/a.txt"
    printf UPPER >"$twins/A.txt"
  done
  ln -s ../drive_y "$WINEPREFIX/dosdevices/y:"
  ln -s . "$WINEPREFIX/drive_y/again"
  ln -s ../../drive_y "$WINEPREFIX/drive_c/linked/y"
  ln -s ../outside "$WINEPREFIX/drive_c/linked/tree/link"
}

# Gives this script a new prefix and a display of its own, both gone when it ends.
isolate() {
  mkdir -p "$prefixes"
  WINEPREFIX=$(mktemp -d -p "$prefixes" run.XXXXXX)
  export WINEPREFIX
  trap 'stop_wine; stop_display; rm -rf "$WINEPREFIX" "${elsewhere:-}"' EXIT
  trap 'exit 130' INT TERM
  copy_template "$WINEPREFIX"
  # This display has no window manager, and Wine would wait two seconds for one whenever a window closes.
  printf '\n%s\n' '[Software\\Wine\\X11 Driver]' '"Managed"="N"' >>"$WINEPREFIX/user.reg"
  add_file_fixtures
  start_display
}
