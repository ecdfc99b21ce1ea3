/*
 * Holds a status panel at an offset from a target and turned like the camera. Init stores the
 * arguments, Display starts one of two sources, a tick item or a subscription to a position
 * stream, and both feed Refresh. Display, Hide, Clear and the destructor all drop the running
 * source through EndAlignment. Target, offset and camera are copied out of the arguments into
 * members, so they can be swapped while the panel is following.
 */
#include "Game/Presentation/Status/WorldCanvasStatusAligner.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Game/Extensions/TransformExtension.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation {

namespace {

Logger& Log()
{
    static Logger& log = Logger::Create("WorldCanvasStatusAligner");
    return log;
}

} // namespace

WorldCanvasStatusAligner::SpecialMode::SpecialMode(Engine::Observable<Engine::Vector3> targetObservable)
    : TargetObservable(std::move(targetObservable))
{
    // Tests the member, since the parameter has already been moved from.
    if (TargetObservable.IsEmpty()) throw ArgumentNullException("targetObservable");
}

WorldCanvasStatusAligner::InitArgs::InitArgs(Engine::Transform* target, Engine::Vector3 offset, Engine::Camera* camera,
                                             std::optional<SpecialMode> specialMode)
    : Target(target), Offset(offset), Camera(camera), Mode(std::move(specialMode))
{
    if (!target) throw ArgumentNullException("target");
    if (!camera) throw ArgumentNullException("camera");
}

// Refreshes the panel from its target each tick of the World group; leaves the group once either is gone.
class WorldCanvasStatusAligner::TickableItem final : public TickableManager::Tickables::Item {
public:
    explicit TickableItem(WorldCanvasStatusAligner* parent) : parent(parent)
    {
        if (!parent) throw ArgumentNullException("parent");
    }
    void Start() override {}
    void Tick(float) override
    {
        WorldCanvasStatusAligner* aligner = parent.Get();
        if (!aligner) {
            Log().LogError("stop because null parent");
            Dispose();
            return;
        }
        Engine::Transform* followed = aligner->target.Get();
        if (!followed) {
            Log().LogWarning("stop because null parent.target");
            // Takes the item out of its group but does not free it; the aligner owns it until
            // EndAlignment.
            Dispose();
            return;
        }
        aligner->Refresh(followed->Position());
    }
    std::string DebugInfo() const override
    {
        const WorldCanvasStatusAligner* aligner = parent.Get();
        return aligner ? TransformExtension::GetHierarchyString(aligner->GetTransform()) : std::string();
    }

private:
    Engine::Ref<WorldCanvasStatusAligner> parent;
};

WorldCanvasStatusAligner::WorldCanvasStatusAligner() = default;

// The stream's handler holds a bare this, so the subscription must end before the aligner does.
WorldCanvasStatusAligner::~WorldCanvasStatusAligner()
{
    EndAlignment();
}

// Replaces the values Refresh reads without touching the running source; null empties them. The
// mode is read only in Display, so a new one waits for the next Display.
void WorldCanvasStatusAligner::SetInitArgs(std::shared_ptr<const InitArgs> args)
{
    initArgs = std::move(args);
    if (initArgs) {
        target = initArgs->Target;
        offset = initArgs->Offset;
        camera = initArgs->Camera;
    } else {
        target = nullptr;
        offset = {};
        camera = nullptr;
    }
}

void WorldCanvasStatusAligner::Init(std::shared_ptr<const InitArgs> args)
{
    Clear();
    SetInitArgs(std::move(args));
}

void WorldCanvasStatusAligner::Display()
{
    if (!initArgs) throw InvalidOperationException("WorldCanvasStatusAligner.Display: no arguments, Init first");
    // The arguments may have changed mode since the last Display; without this the old source
    // could go on beside the new one.
    EndAlignment();
    SeeThroughCamera();
    if (initArgs->Mode) {
        following = initArgs->Mode->TargetObservable.Subscribe([this](const Engine::Vector3& at) { Refresh(at); });
    } else {
        item = std::make_unique<TickableItem>(this);
        TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::World).Add(*item);
    }
    // Places the panel now, so it does not stay at its last position until the first tick or
    // published value.
    if (Engine::Transform* followed = target.Get()) Refresh(followed->Position());
}

void WorldCanvasStatusAligner::EndAlignment()
{
    following.Dispose();
    following = {};
    item.reset();
}

// A world canvas is drawn through its camera. Without one it draws as an overlay: every panel at its world
// position read as screen pixels, in a corner of the screen, where nobody saw the givers' quest icons.
void WorldCanvasStatusAligner::SeeThroughCamera()
{
    Engine::Camera* looking = camera.Get();
    const auto* own = GetComponent<Engine::Canvas>();
    Engine::Canvas* root = own ? own->RootCanvas() : nullptr;
    // Goes on only for a world canvas still drawn as an overlay, so one that already draws through
    // a camera keeps it.
    if (!looking || !root || root->GetRenderMode() != Engine::Canvas::RenderMode::World || !root->DrawsAsOverlay())
        return;
    root->SetWorldCamera(looking);
}

// Keeps the arguments, so Display can follow again without a new Init, unlike after Clear.
void WorldCanvasStatusAligner::Hide()
{
    EndAlignment();
}

void WorldCanvasStatusAligner::Clear()
{
    EndAlignment();
    SetInitArgs(nullptr);
}

// The offset is added along the world axes and does not turn with the camera: a target at (1, 0,
// 2) with an offset of (0, 2, 0) puts the panel at (1, 2, 2). Once the camera is gone the panel
// still moves but keeps its last rotation.
void WorldCanvasStatusAligner::Refresh(Engine::Vector3 position)
{
    Engine::Transform& panel = GetTransform();
    panel.SetPosition(position + offset);
    if (Engine::Camera* looking = camera.Get()) panel.SetRotation(looking->GetTransform().Rotation());
}

Engine::Component* WorldCanvasStatusAligner::CopyTo(Engine::GameObject& target) const
{
    // The arguments belong to one use of the panel: a copy starts idle.
    return target.AddComponent<WorldCanvasStatusAligner>();
}

} // namespace Game::Presentation
