// A picture in memory that sprites and labels draw from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class Texture : public Ref {
public:
    // What a render backend keeps for a texture (an uploaded copy); owned by the texture.
    struct BackendData {
        virtual ~BackendData() = default;
    };

    Texture(Image image, std::string path);
    ~Texture() override;

    int pixelWidth() const { return image_.width; }
    int pixelHeight() const { return image_.height; }
    // The size in points (one point a pixel).
    Size contentSize() const {
        return {static_cast<float>(image_.width), static_cast<float>(image_.height)};
    }
    // The file it was read from (or the key it was made under).
    const std::string& path() const { return path_; }
    const Image& image() const { return image_; }
    // A number unique to this texture for the run, used to batch draws of one texture.
    uint64_t id() const { return id_; }

    // The backend's data for this texture, or null before the backend made it.
    BackendData* backendData(const void* backend) const;
    void setBackendData(const void* backend, std::unique_ptr<BackendData> data) const;

private:
    Image image_;
    std::string path_;
    uint64_t id_;
    mutable const void* backendOwner_ = nullptr;
    mutable std::unique_ptr<BackendData> backendData_;
};

}  // namespace engine
