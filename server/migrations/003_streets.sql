-- A street is one game as the player played it, its continue included: after a continue the
-- game sends a longer replay of the same street, holding the first one's frames. A street is
-- known by its seed and the frame it started at; a player's street earns its experience once,
-- so a longer replay of it is credited only with what it adds. Games credited before this
-- migration belong to no street.
ALTER TABLE games ADD COLUMN street_seed bigint;
ALTER TABLE games ADD COLUMN street_frame bigint;
CREATE INDEX games_by_street ON games (player_id, street_seed, street_frame)
    WHERE street_seed IS NOT NULL;
