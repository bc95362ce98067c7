-- Every game the service replayed and credited, once: the SHA-256 of a replay (hex) is its key, so the
-- same replay sent twice is credited once.
CREATE TABLE games (
    replay_hash text PRIMARY KEY CHECK (length(replay_hash) = 64),
    player_id   text NOT NULL REFERENCES players (id),
    record_game boolean NOT NULL,
    chapter     integer NOT NULL,
    level       integer NOT NULL,
    won         boolean NOT NULL,
    points      integer NOT NULL,
    experience  integer NOT NULL CHECK (experience >= 0),
    frames      bigint NOT NULL,
    credited_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX games_by_player ON games (player_id);
-- Best record-game score per location.
CREATE INDEX games_record_scores ON games (chapter, points DESC) WHERE record_game;
