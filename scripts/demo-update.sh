# Sourced by run.sh when VELKAN_DEMO_UPDATE=1: the application update, shown
# on this machine. The running build is installed into a temporary folder, and
# a loopback FTP server offers the same files as the next version, listed and
# signed with a key pair made now (its public key installed with the copy).
# The user's own settings are not touched: the demo runs with its own XDG
# folders. Sets app_exe and demo_cleanup for run.sh.
demo=$(mktemp -d "${TMPDIR:-/tmp}/velkan-demo-update.XXXXXX")
demo_server=""
demo_cleanup() {
  [ -n "$demo_server" ] && kill "$demo_server" 2>/dev/null
  rm -rf "$demo"
}

cp -a "$bin" "$demo/app"
app_exe="$demo/app/velkan"
"$bin/velkan-sign" keygen "$demo/release.pem" "$demo/app/velkan-update.pub"

# Build code and versions as the build's default settings give them.
ini="$top/src/resources/images/configDir/VelkanDefaultConfig.ini"
ini_value() { sed -n "/^\[$1\]/,/^\[/s/^$2 *= *//p" "$ini" | head -n1 | tr -d '\r'; }
code="$(ini_value AppIndexNum CurrentAppIndexNum)_$(ini_value AppID CurrentAppID)"
current=$(ini_value AppVersion Version)
IFS=. read -r major minor patch <<<"${current#V_}"
next=$(printf 'V_%s.%s.%02d' "$major" "$minor" $((10#$patch + 1)))

# The server's tree: the version file and the version's seven folders, none empty.
root="$demo/ftp"
build="$root/VelkanUIV2/$code"
version_dir="$build/AppDataUpdate_$next"
mkdir -p "$version_dir"
find "$demo/app" -maxdepth 1 -type f -exec cp -p {} "$version_dir/" \;
rm -f "$version_dir/velkan-update.pub"
for sub in configDir images images/hidImages translation UpdateFirmware PreAddFolder01; do
  mkdir -p "$version_dir/$sub"
  if [ -d "$demo/app/$sub" ]; then
    find "$demo/app/$sub" -maxdepth 1 -type f -exec cp -p {} "$version_dir/$sub/" \;
  fi
  if [ -z "$(find "$version_dir/$sub" -maxdepth 1 -type f | head -n1)" ]; then
    echo "$next" > "$version_dir/$sub/version.txt"
  fi
done
printf '[%s]\nVersion=%s\n' "$code" "$next" > "$build/VersionInfo.ini"
"$bin/velkan-sign" list "$version_dir" "$next" "$version_dir.sha256"
"$bin/velkan-sign" sign "$demo/release.pem" "$version_dir.sha256"

# The server, with an account made up now.
password=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
: > "$demo/faults.json"
/usr/bin/python3 "$top/tests/support/ftp_test_server.py" "$root" velkan-demo "$password" "$demo/faults.json" \
  > "$demo/server.out" 2>/dev/null &
demo_server=$!
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/^PORT //p' "$demo/server.out")
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "run.sh: the demo FTP server did not start"; exit 1; }

export XDG_CONFIG_HOME="$demo/config" XDG_DATA_HOME="$demo/data" XDG_CACHE_HOME="$demo/cache"
export VELKAN_NET_STATE=online
user_ini="$XDG_DATA_HOME/velkan/UserConfig/VelkanConfig.ini"
mkdir -p "$(dirname "$user_ini")"
umask_old=$(umask); umask 077
printf '[UpdateServer]\nServerAddress=127.0.0.1:%s\nUserName=velkan-demo\nPassword=%s\n' "$port" "$password" > "$user_ini"
umask "$umask_old"
echo "run.sh: update demo: $current installed in $demo/app, $next offered on 127.0.0.1:$port"

# Waits while the installed copy (the first one or the one the upgrade started) runs.
demo_wait_for_app() {
  local p running
  for _ in $(seq 600); do
    running=""
    for p in /proc/[0-9]*; do
      [ "$(readlink "$p/exe" 2>/dev/null)" = "$app_exe" ] && { running=1; break; }
    done
    [ -n "$running" ] || return 0
    sleep 1
  done
}
