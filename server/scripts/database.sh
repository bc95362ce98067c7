#!/usr/bin/env bash
# A PostgreSQL cluster of the score service's own, in a folder of its own.
#   database.sh start DIR   initialises DIR (when empty) and starts the cluster; prints the
#                           connection string (no password in it: libpq reads DIR/pgpass)
#   database.sh stop DIR    stops it
# The cluster listens on a Unix socket inside DIR only (no TCP port), and its one role has a
# random password, made here and kept in DIR/pgpass (mode 600). As root, the cluster runs as
# the postgres user, since PostgreSQL refuses to run as root.
set -euo pipefail
action=$1
dir=$(realpath -m "$2")
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[[ -x "$bin/initdb" ]] || { echo "database.sh: PostgreSQL is not installed (scripts/install-deps.sh)" >&2; exit 1; }
as_owner=()
if [[ $(id -u) -eq 0 ]]; then as_owner=(runuser -u postgres --); fi
port=5433
case "$action" in
  start)
    mkdir -p "$dir"
    if [[ ! -f "$dir/data/PG_VERSION" ]]; then
      password=$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')
      umask 077
      printf '%s\n' "$password" >"$dir/password"
      printf '%s:%s:*:gassy:%s\n' "$dir/socket" "$port" "$password" >"$dir/pgpass"
      mkdir -p "$dir/data" "$dir/socket"
      [[ ${#as_owner[@]} -eq 0 ]] || chown -R postgres "$dir/data" "$dir/socket" "$dir/password"
      [[ ${#as_owner[@]} -eq 0 ]] || chmod 711 "$dir"
      "${as_owner[@]}" "$bin/initdb" -D "$dir/data" -U gassy --pwfile="$dir/password" \
        --auth=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
        { cat "$dir/initdb.log" >&2; exit 1; }
      rm -f "$dir/password"
    fi
    "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/data/server.log" -w -s \
      -o "-c listen_addresses='' -c unix_socket_directories='$dir/socket' -p $port -c fsync=on" start
    PGPASSFILE="$dir/pgpass" "$bin/psql" -w -q -h "$dir/socket" -p "$port" -U gassy -d postgres \
      -tc "SELECT 1 FROM pg_database WHERE datname = 'gassy_scores'" | grep -q 1 ||
      PGPASSFILE="$dir/pgpass" "$bin/createdb" -w -h "$dir/socket" -p "$port" -U gassy gassy_scores
    echo "host=$dir/socket port=$port user=gassy dbname=gassy_scores passfile=$dir/pgpass"
    ;;
  stop)
    [[ -f "$dir/data/postmaster.pid" ]] || exit 0
    "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" -w -s -m fast stop
    ;;
  *)
    echo "usage: database.sh start|stop DIR" >&2
    exit 2
    ;;
esac
