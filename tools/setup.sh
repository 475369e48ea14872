# Shared by run.sh and test.sh, which source it from the project's root.

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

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
    as_root apt-get update
    # --no-remove: never give up a package of the user's for one of ours.
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends --no-remove "${missing[@]}"
}

# unpack_chrony: puts the NTP server that a test talks to into build/chrony, without installing it.
unpack_chrony() {
    [[ ! -x build/chrony/usr/sbin/chronyd ]] || return 0
    mkdir -p build/chrony
    (
        cd build/chrony
        apt-get download chrony || { as_root apt-get update && apt-get download chrony; }
        dpkg-deb --extract chrony_*.deb .
    )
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
