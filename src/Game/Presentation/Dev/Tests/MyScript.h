#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Common/Hexes/IHexPositionHolder.h"
#include "Game/Presentation/Dev/Tests/TestHelpers.h"

namespace Engine {
class Dropdown;
class Scene;
class SceneManager;
class Toggle;
struct PointerEventData;
} // namespace Engine

namespace Game {
class HexBoard;
namespace Camera {
class HexGrid;
}
namespace Presentation::Views {
class CharacterView;
class CharacterViewsContainer;
} // namespace Presentation::Views
} // namespace Game

namespace Game::Tests {

// The developers' scene of the hex board, "Dev/HexBoard": a board over a hex grid, a mode chooser and a switch
// that shows the board's state. In each mode a tap on the grid runs one test (paths, neighbours, distances,
// conversions between the grid and the fine path grid, placing, moving and turning characters), shown as small
// coloured spheres and log lines.
class MyScript final : public Engine::Component {
public:
    enum class Funcs {
        TestSomething = 0,
        TestInput = 1,
        PathFindBoardNeighbours = 2,
        AddOccupant = 3,
        DrawPath = 4,
        Move = 5,
        LookTo = 6,
        NearestFreeHex = 7,
        TestPushBack = 8,
        TestSubGridConverting = 9,
        TestHexDistance = 10,
    };

    // A test occupant: one hex, or an anchor with further hexes.
    class Occupant final : public IHexPositionHolder {
    public:
        explicit Occupant(Position position, std::optional<std::vector<Position>> boardHexes = std::nullopt)
            : position(position), boardHexes(std::move(boardHexes))
        {
        }
        Position HexPosition() const override { return position; }
        void SetHexPosition(Position value) override { position = value; }
        bool HasBoardHexes() const override { return boardHexes.has_value(); }
        std::vector<Position> BoardHexes() const override { return boardHexes.value_or(std::vector<Position>{}); }

    private:
        Position position;
        std::optional<std::vector<Position>> boardHexes;
    };

    static constexpr const char* sceneName = "Dev/HexBoard";
    static constexpr const char* MarkersContainerName = "MarkersContainer";
    static constexpr const char* CharactersContainerName = "CharactersContainer";
    static const std::vector<std::string>& FuncNames();
    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

    MyScript();
    ~MyScript() override;

    // Set in the scene; the second grid, the switch and the chooser may be missing.
    Engine::Ref<Camera::HexGrid> hexGrid;
    Engine::Ref<Camera::HexGrid> PathFindHexGrid;
    Engine::Ref<Engine::Toggle> ShowBoardToggle;
    Engine::Ref<Engine::Dropdown> ModeSelector;
    Funcs Mode = Funcs::TestSomething;

    // The board, made on first use: the grid's size, smooth paths on.
    HexBoard& Board();
    TestHelpers& Helpers() { return *helpers; }
    Presentation::Views::CharacterView* SelectedCharacter() const { return currentSelectedCharacter.get(); }
    const std::vector<std::shared_ptr<Presentation::Views::CharacterView>>& Characters() const { return characters; }

    // A tap on the grid: the current mode's test.
    void OnPointerClick(const Engine::PointerEventData& data);
    void SelectCharacter(const std::shared_ptr<Presentation::Views::CharacterView>& view);
    // The tap tests no mode runs, for a scene to bind.
    void TestAstar(const Engine::PointerEventData& data);
    void TestCircle(const Engine::PointerEventData& data);
    void TestPathFindingConversion(const Engine::PointerEventData& data);
    void TestConversion(const Engine::PointerEventData& data);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SwitchMode(Funcs mode);
    void ChooseMode(Funcs mode);
    void ShowBoard(bool show);
    Position TapHex(const Engine::PointerEventData& data) const;
    Engine::Vector3 HexWorldPoint(Position hex) const;
    Engine::Vector3 FineCellWorldPoint(Position cell) const;
    Engine::Transform& Markers(const char* name = MarkersContainerName, bool clear = true);
    Presentation::Views::CharacterViewsContainer& Container();

    void RunTestSomething(Position hex);
    void RunPathFindBoardNeighbours(const Engine::PointerEventData& data);
    Engine::Task<> RunAddOccupant(Position hex);
    void RunPath(Position hex, bool move);
    void RunLookTo(const Engine::PointerEventData& data);
    void RunPushBack(Position hex);
    void RunSubGridConverting(const Engine::PointerEventData& data);
    void RunHexDistance(const Engine::PointerEventData& data);
    void OnBeginDrag(const Engine::PointerEventData& data);
    void OnDrag(const Engine::PointerEventData& data);
    void OnEndDrag(const Engine::PointerEventData& data);
    Engine::Task<> SchedulerTest(Engine::CancellationToken lifetimeToken);

    std::unique_ptr<TestHelpers> helpers;
    Engine::Ref<Engine::Transform> cameraPivot;
    std::vector<Engine::Subscription> modeSubscriptions;
    std::vector<Engine::Subscription> subscriptions;
    std::unique_ptr<HexBoard> board;
    std::unique_ptr<Occupant> boss;
    std::vector<std::unique_ptr<Occupant>> occupants;
    std::unique_ptr<Presentation::Views::CharacterViewsContainer> container;
    std::vector<std::shared_ptr<Presentation::Views::CharacterView>> characters;
    std::vector<std::string> characterKinds{"un_bear", "un_professor", "un_demon", "un_rakshas"};
    std::size_t characterOrder = 0;
    Engine::Ref<Engine::Transform> characterMarker;
    Engine::Ref<Engine::Transform> touchMarker;
    std::shared_ptr<Presentation::Views::CharacterView> currentSelectedCharacter;
    std::optional<Position> pushBackFirstPoint;
    std::optional<Position> firstPosition;
    Engine::CancellationTokenSource lifetime;
};

} // namespace Game::Tests
