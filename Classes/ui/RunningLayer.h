// Where windows and toasts go whatever screen shows: the running scene's layer.
#pragma once

namespace engine {
class Layer;
}

namespace RunningLayer {

// The running scene's first child when it is a layer; null without a scene or such a layer.
engine::Layer* get();

}  // namespace RunningLayer
