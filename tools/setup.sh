# Shared by run.sh and test.sh, which source it from the project's root.

# install_packages game|tests: installs what is missing of tools/packages.txt.
install_packages() {
    local package missing=()
    local -A installed
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have what tools/packages.txt lists." >&2
        return
    fi
    while read -r package; do
        installed[$package]=1
    done < <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')

    while read -r package; do
        case $package in
            '' | '#'*) ;;
            '[tests]') [[ $1 == tests ]] || break ;;
            *) [[ ${installed[$package]:-} ]] || missing+=("$package") ;;
        esac
    done <tools/packages.txt
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    # --no-remove: never give up a package of the user's for one of ours.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends --no-remove "${missing[@]}"
}

# build PRESET [TARGET...]: warnings are errors when CI is set.
build() {
    local preset=$1 werror=OFF
    shift
    [[ ${CI:-} ]] && werror=ON
    if [[ ! -f build/$preset/build.ninja ]] || ! grep -qx "HOLLOWMERE_WERROR:BOOL=$werror" "build/$preset/CMakeCache.txt"; then
        cmake --preset "$preset" -DHOLLOWMERE_WERROR=$werror
    fi
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
