"""Fitting a location's own animation to the length of the shared one it replaces, where the
game's timing relies on it: the pavement stands still while a startle plays."""

from art import r3
from rig import Skeleton


def length(skeleton, name):
    bones = skeleton.animations[name]["bones"]
    return max(k[0] for timelines in bones.values() for ks in timelines.values() for k in ks)


def fit(skeleton, name, duration):
    """Stretches every key of the animation `name` so that it ends at `duration` seconds."""
    end = length(skeleton, name)
    for timelines in skeleton.animations[name]["bones"].values():
        for ks in timelines.values():
            for k in ks:
                k[0] = r3(k[0] * duration / end)


def replacing(name, shared=None):
    """A decorator for a builder of `name` that replaces an existing animation (or the one `shared`
    builds): the new one is fitted to the old one's length."""
    def wrap(build):
        def built(skeleton, *args):
            if shared:
                scratch = Skeleton()
                shared(scratch)
                old = length(scratch, name)
            else:
                old = length(skeleton, name)
            build(skeleton, *args)
            fit(skeleton, name, old)
        built.__doc__ = build.__doc__
        return built
    return wrap
