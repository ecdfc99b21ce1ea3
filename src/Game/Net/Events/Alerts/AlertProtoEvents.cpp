// The steps of the alert events.
#include "Game/Model/User/User.h"
#include "Game/Net/Events/Alerts/UserAlertDeletedProtoEvent.h"
#include "Game/Net/Events/Alerts/UserAlertReceivedProtoEvent.h"
#include "Game/Net/Events/ProtoEventSupport.h"

namespace Game {

using ProtoEventSupport::CurrentUser;

// The alert is read from the payload this event owns; should the step throw, Process leaves the
// event unmarked.
void UserAlertReceivedProtoEvent::InternalProcess()
{
    CurrentUser("UserAlertReceivedProtoEvent").AddAlert(ProtoData().alert());
}

// Passes on just the id taken from the payload.
void UserAlertDeletedProtoEvent::InternalProcess()
{
    CurrentUser("UserAlertDeletedProtoEvent").DeleteAlert(ProtoData().alertid());
}

} // namespace Game
