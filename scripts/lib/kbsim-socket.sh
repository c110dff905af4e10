# Where run.sh puts the keyboard simulator's socket. Sourced.
#
# kbsim_socket_dir prints a folder only this user can enter: XDG_RUNTIME_DIR
# when the session has one, else a new private temporary folder (mktemp -d,
# mode 0700), which the caller removes when done. Never a guessable name in
# a shared folder, where another user could take the socket's place.
kbsim_socket_dir() {
  if [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -d "$XDG_RUNTIME_DIR" ] && [ -O "$XDG_RUNTIME_DIR" ]; then
    printf '%s\n' "$XDG_RUNTIME_DIR"
  else
    mktemp -d "${TMPDIR:-/tmp}/velkan-run.XXXXXXXX"
  fi
}
