/*
 * Draws a hex board as one continuous line on the object's LineRenderer and, when asked, puts a
 * cloned text label on the cells. Refresh drives it: Initialize turns the hex size into corner
 * offsets, the HexGrid beside it recomputes its board, and DrawHexGrid walks the columns through
 * DrawColumn before DrawCoordinates places the labels. The offsets must be set before drawing,
 * since DrawColumn and PointsCount read them. Points and labels are in the object's local space.
 */
#include "Game/Camera/Hexes/HexGridDrawer.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/World/LineRenderer.h"
#include "Engine/World/WorldText.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Camera {

namespace {

bool IsPlaying()
{
    return Engine::Runtime::Current().IsPlaying();
}

std::vector<Engine::Vector3> Reversed(std::vector<Engine::Vector3> points)
{
    std::reverse(points.begin(), points.end());
    return points;
}

} // namespace

void HexGridDrawer::Awake()
{
    // The template is only a pattern for the clones and must not show as a label of its own.
    SetTemplateActive(false);
}

void HexGridDrawer::Start()
{
    if (IsPlaying()) Refresh();
}

void HexGridDrawer::OnEnable()
{
    // Outside play mode the board is redrawn on each enable; in play mode Start does it instead,
    // once.
    if (!IsPlaying()) Refresh();
}

void HexGridDrawer::OnDisable()
{
    // The renderer is only switched off, and TakeLineRenderer switches it on again at the next
    // drawing; the labels are destroyed and have to be built anew.
    if (auto* line = GetComponent<Engine::LineRenderer>()) line->SetEnabled(false);
    RemoveCoordinates();
}

HexGrid& HexGridDrawer::Grid() const
{
    auto* grid = GetComponent<HexGrid>();
    if (!grid) throw InvalidOperationException("HexGridDrawer needs a HexGrid on its object");
    return *grid;
}

void HexGridDrawer::SetTemplateActive(bool value) const
{
    if (Engine::GameObject* label = coordTemplate.Get()) label->SetActive(value);
}

// Offsets are measured from a hex's centre. The Forward lists trace one half of the outline
// towards +z, and the Back lists trace a half towards -z, so a column is drawn by going up and
// coming back down.
void HexGridDrawer::Initialize(const HexGridSettings& s)
{
    const float hh = s.HexHalfHeight();
    const float qh = s.HexQuarterHeight();
    const float hw = s.HexHalfWidth();
    const float qw = s.HexQuarterWidth();
    if (s.IsFlat()) {
        ForwardFirstDrawVectors = {{-qw, 0, -hh}, {-hw, 0, 0}, {-qw, 0, hh}};
        ForwardSecondDrawVectors = {{qw, 0, -hh}, {hw, 0, 0}, {qw, 0, hh}};
        // On flat hexes the way up alternates left and right halves, so the way back must take the
        // opposite half of each cell: the reversed right half where the left was drawn, and the
        // other way round.
        BackFirstDrawVectors = Reversed(ForwardSecondDrawVectors);
        BackSecondDrawVectors = Reversed(ForwardFirstDrawVectors);
        // The way back ends at the lower right corner of the first cell. These two points draw its
        // bottom edge to the left and return, so the step to the next column runs along a hex
        // edge.
        ColumnsConnect = {{-qw, 0, -hh}, {qw, 0, -hh}};
    } else {
        ForwardFirstDrawVectors = {{0, 0, -hh}, {-hw, 0, -qh}, {-hw, 0, qh}, {0, 0, hh}};
        ForwardSecondDrawVectors = ForwardFirstDrawVectors;
        BackFirstDrawVectors = {{0, 0, hh}, {hw, 0, qh}, {hw, 0, -qh}, {0, 0, -hh}};
        BackSecondDrawVectors = BackFirstDrawVectors;
        ColumnsConnect = {{hw, 0, -qh}};
    }
    // Two halves make a full outline: 3 + 3 = 6 points for a flat hex, 4 + 4 = 8 for the other
    // kind.
    primitivePoints = static_cast<int>(ForwardFirstDrawVectors.size() + BackSecondDrawVectors.size());
}

// Must follow Initialize and count as DrawHexGrid draws. A flat 7 by 7 board has four columns of 7
// cells (6 * 7 + 2 = 44 points) and three of 6 cells (38 points), 290 in all.
int HexGridDrawer::PointsCount(bool flat, int rows, int columns) const
{
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    const int connect = static_cast<int>(ColumnsConnect.size());
    if (!flat) return columns * (connect + primitivePoints * (rows % 2 + rows / 2));
    int count = 0;
    for (int c = 0; c < columns; ++c) count += primitivePoints * std::max(rows - c % 2, 0) + connect;
    return count;
}

void HexGridDrawer::Refresh()
{
    HexGrid& grid = Grid();
    Initialize(grid.GetHexGridSettings());
    // Forced, because the grid otherwise keeps its old board, and changed settings would be mixed
    // with old row counts and widths in the drawing.
    grid.Initialize(true);
    SetTemplateActive(false);
    DrawHexGrid();
}

Engine::LineRenderer& HexGridDrawer::TakeLineRenderer()
{
    if (auto* line = GetComponent<Engine::LineRenderer>()) {
        // An existing renderer keeps its own colour and width. gridColor and gridWidth shape only
        // one created below, so a change to them shows after Clear and a new Refresh.
        line->SetEnabled(true);
        return *line;
    }
    auto* line = GetGameObject().AddComponent<Engine::LineRenderer>();
    auto material = std::make_shared<Engine::Material>("Unlit/Color");
    material->SetColor(gridColor);
    line->SetMaterial(std::move(material));
    line->SetStartColor(gridColor);
    line->SetEndColor(gridColor);
    line->SetWidth(gridWidth);
    line->SetShadowCasting(Engine::ShadowCastingMode::Off);
    line->SetReceiveShadows(false);
    // The points are local, so the drawn grid follows the object when it moves or turns.
    line->SetUseWorldSpace(false);
    return *line;
}

void HexGridDrawer::DrawColumn(std::vector<Engine::Vector3>& points, Engine::Vector3 start, int cells, float step) const
{
    Engine::Vector3 p = start;
    for (int k = 0; k < cells; ++k) {
        for (const Engine::Vector3& v : k % 2 == 0 ? ForwardFirstDrawVectors : ForwardSecondDrawVectors)
            points.push_back(p + v);
        p.z += step;
    }
    for (int k = 0; k < cells; ++k) {
        // The first loop leaves p one step above the top cell, so the way back steps down before
        // drawing.
        p.z -= step;
        // The parity finds which half is still open. With 7 cells, k = 0 is cell 6, which went up
        // by the First half; 7 + 0 is odd, so it comes back by BackFirst.
        for (const Engine::Vector3& v : (cells + k) % 2 != 0 ? BackFirstDrawVectors : BackSecondDrawVectors)
            points.push_back(p + v);
    }
}

void HexGridDrawer::DrawHexGrid()
{
    Engine::LineRenderer& line = TakeLineRenderer();
    HexGrid& grid = Grid();
    const HexGridSettings& s = grid.GetHexGridSettings();
    const bool flat = s.IsFlat();
    const int rows = grid.Math().Rows();
    const int columns = grid.Math().Columns();
    std::vector<Engine::Vector3> points;
    points.reserve(static_cast<std::size_t>(PointsCount(flat, rows, columns)));
    // The centre of the first hex, with the board centred on the object's origin.
    const Engine::Vector3 start{s.HexWidth() * 0.5f - grid.BoardHalfWidth(), 0.0f,
                                s.HexHalfHeight() - grid.BoardHalfHeight()};
    // On pointed hexes one step is one and a half hex heights, which is two rows: the joining
    // strokes between the drawn hexes form the sides of the row in between.
    const float step = flat ? s.HexHeight() : 3.0f * s.HexHalfHeight();
    for (int c = 0; c < columns; ++c) {
        Engine::Vector3 columnStart = start;
        if (flat) {
            columnStart.x += s.HexQuarterWidth() * 3.0f * static_cast<float>(c);
            if (c % 2 == 1) columnStart.z += s.HexHalfHeight();
        } else {
            columnStart.x += s.HexWidth() * static_cast<float>(c);
        }
        columnStart.y = 0.0f;
        // Flat odd columns are raised by half a hex and outline one cell less. The pointed kind
        // draws every second row, so 7 rows give 3 + 1 = 4 cells.
        const int cells = flat ? std::max(rows - c % 2, 0) : rows % 2 + rows / 2;
        DrawColumn(points, columnStart, cells, step);
        for (const Engine::Vector3& v : ColumnsConnect) points.push_back(columnStart + v);
    }
    line.SetLoop(false);
    line.SetPositions(std::move(points));
    DrawCoordinates(start);
}

void HexGridDrawer::DrawCoordinates(Engine::Vector3 start)
{
    // Done before the early return, so a redraw with labels turned off also takes away the old
    // ones.
    RemoveCoordinates();
    Engine::GameObject* label = coordTemplate.Get();
    if (!drawCooridinates || !label) return;
    label->SetActive(true);
    Engine::Transform* container = GetTransform().Find(CoordsContainerName);
    if (!container) {
        container = &Engine::GameObject::Create(std::string(CoordsContainerName), GetTransform())->GetTransform();
        container->SetLocalPosition({});
    }
    HexGrid& grid = Grid();
    const HexGridSettings& s = grid.GetHexGridSettings();
    const bool flat = s.IsFlat();
    const int rows = grid.Math().Rows();
    for (int c = 0; c < grid.Math().Columns(); ++c) {
        Engine::Vector3 column = start;
        if (flat) {
            column.x += s.HexQuarterWidth() * 3.0f * static_cast<float>(c);
            // Lowered here, while DrawHexGrid raises the odd columns: row 1 of column 1 then lands
            // at -half + one height = +half, on the first cell outlined there.
            if (c % 2 == 1) column.z -= s.HexHalfHeight();
        } else {
            column.x += s.HexWidth() * static_cast<float>(c);
        }
        column.y = 0.0f;
        for (int r = 0; r < rows; ++r) {
            Engine::Vector3 at = column;
            if (flat) {
                at.z += s.HexHeight() * static_cast<float>(r);
            } else {
                at.z += s.HexQuarterHeight() * 3.0f * static_cast<float>(r);
                if (r % 2 == 1) at.x -= s.HexHalfWidth();
            }
            Engine::GameObject& copy = Engine::ObjectCloner::Clone(*label, container);
            copy.SetActive(true);
            // Column first, then row: the third cell of column 0 reads "[0:2]". A template without
            // a WorldText is still cloned, with no text set.
            if (auto* text = copy.GetComponent<Engine::WorldText>()) text->SetText(fmt::format("[{0}:{1}]", c, r));
            copy.GetTransform().SetLocalPosition(at);
        }
    }
    label->SetActive(false);
}

void HexGridDrawer::RemoveCoordinates()
{
    Engine::Transform* container = GetTransform().Find(CoordsContainerName);
    if (!container) return;
    // Renamed first: a lookup later in this frame, before the destruction happens, must not find it.
    container->GetGameObject().SetName("Removed CoordsContainer");
    Engine::Object::Destroy(&container->GetGameObject());
}

void HexGridDrawer::Clear()
{
    // Destroyed at once, so a Refresh right after this finds no renderer and creates one with the
    // present colour and width.
    if (auto* line = GetComponent<Engine::LineRenderer>()) Engine::Object::DestroyImmediate(line);
    RemoveCoordinates();
}

// Copies the settings alone; the corner offsets are computed again when the copy refreshes.
Engine::Component* HexGridDrawer::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<HexGridDrawer>();
    copy->gridColor = gridColor;
    copy->gridWidth = gridWidth;
    copy->drawCooridinates = drawCooridinates;
    copy->coordTemplate = coordTemplate;
    return copy;
}

} // namespace Game::Camera
