#pragma once

// Registers the utility components for templates, so that content can place them:
//   {"type": "StringToUpperCase", "text": "Label"}
//   {"type": "ParticlesContainer", "particleSystems": ["", "Sparks"]}   ("" is the object itself)
//   {"type": "TweenUIMove", "obj": "Panel",
//    "ways": [{"name": "show", "way": [[0.5, 0, -1200], [1.0, 0, 0]]}, {"name": "hide", "way":
//    [...]}]}
// Paths name objects below the component's object.
class ServiceComponents {
public:
    static void Register();
};
