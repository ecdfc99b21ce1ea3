#pragma once

#include <string_view>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Engine {
class LineRenderer;
}

namespace Game::Camera {

class HexGrid;
class HexGridSettings;

// Draws the outline of the HexGrid on its object as one open polyline of a line renderer, in the board's local
// space, and can put a "[column:row]" label at every cell from a 3D text template. An authoring and debugging
// aid: it draws when it starts in play, and each time it is enabled outside play.
class HexGridDrawer : public Engine::Component {
public:
    static constexpr std::string_view CoordsContainerName = "CoordsContainer";

    Engine::Color gridColor{1.0f, 0.0f, 0.0f, 1.0f};
    float gridWidth = 0.02f;
    // kept-name: drawCooridinates, spelled so on purpose.
    bool drawCooridinates = false;
    // The label template (an object with a WorldText), kept disabled.
    Engine::Ref<Engine::GameObject> coordTemplate;

    // The outline pieces of one cell for the board's kind.
    void Initialize(const HexGridSettings& settings);
    // Pieces, a forced board, the template off, then the drawing.
    void Refresh();
    void DrawHexGrid();
    // Removes the line renderer at once and the labels.
    void Clear();
    void RemoveCoordinates();

    int PrimitivePoints() const { return primitivePoints; }
    // The points of the outline of a board of `rows` by `columns` (never negative).
    int PointsCount(bool flat, int rows, int columns) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    HexGrid& Grid() const;
    Engine::LineRenderer& TakeLineRenderer();
    void DrawColumn(std::vector<Engine::Vector3>& points, Engine::Vector3 start, int cells, float step) const;
    void DrawCoordinates(Engine::Vector3 start);
    void SetTemplateActive(bool value) const;

    std::vector<Engine::Vector3> ForwardFirstDrawVectors;
    std::vector<Engine::Vector3> ForwardSecondDrawVectors;
    std::vector<Engine::Vector3> BackFirstDrawVectors;
    std::vector<Engine::Vector3> BackSecondDrawVectors;
    std::vector<Engine::Vector3> ColumnsConnect;
    int primitivePoints = 0;
};

} // namespace Game::Camera
