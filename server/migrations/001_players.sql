-- Anonymous players: the game makes the identifier and the secret; only the secret's
-- SHA-256 (hex) is kept.
CREATE TABLE players (
    id          text PRIMARY KEY,
    secret_hash text NOT NULL CHECK (length(secret_hash) = 64),
    name        text NOT NULL,
    experience  bigint NOT NULL DEFAULT 0 CHECK (experience >= 0),
    created_at  timestamptz NOT NULL DEFAULT now(),
    updated_at  timestamptz NOT NULL DEFAULT now()
);
-- The board reads players by experience; ties go to who got there first.
CREATE INDEX players_by_experience ON players (experience DESC, updated_at ASC, id ASC);
