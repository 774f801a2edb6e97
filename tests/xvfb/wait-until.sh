# Runs COMMAND every 50 ms until it succeeds, COUNT times at most (5 s for
# 100): after input, the checks wait for its outcome, not for a guess of how
# long it takes. The status is the command's last.
wait_until() { # count command...
  local i count=$1
  shift
  for ((i = 1; i < count; i++)); do
    "$@" && return 0
    sleep 0.05
  done
  "$@"
}
