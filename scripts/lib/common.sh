# Shared by scripts/play and scripts/test: install what is missing, then build.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
PACKAGES_FILE="$ROOT/scripts/packages.txt"

packages() { grep -v '^\s*#' "$PACKAGES_FILE" | grep -v '^\s*$'; }

# Installs the Debian packages of scripts/packages.txt that are not there yet.
ensure_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Install these packages (Debian 12 names):" >&2
        packages | tr '\n' ' ' >&2
        echo >&2
        return 0
    fi
    local missing=()
    local pkg
    for pkg in $(packages); do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}" >&2
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q >&2
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
}

jobs() {
    local n
    n=$(nproc 2>/dev/null || echo 4)
    echo "${POMELDY_JOBS:-$n}"
}

# build PRESET: configures once and builds everything the preset has.
build() {
    local preset=$1
    cd "$ROOT"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(jobs)"
}
