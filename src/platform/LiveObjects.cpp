#include "platform/LiveObjects.h"

#include "platform/Dialogs.h"

#include <map>
#include <mutex>

bool Globals::DebugOjects = LUMIVANE_DIAGNOSTICS;

namespace LiveObjects {
namespace {

struct Object
{
    qint64 id;
    Inspector inspect;
};

// Sheets are written on several threads at once. Made at its first use, like the register.
std::recursive_mutex& registerLock()
{
    static std::recursive_mutex lock;
    return lock;
}

// Made at its first use, so that it is there for the global records and outlives them.
auto& DebugOjectsDict()
{
    static std::map<QString, std::map<const void*, Object>> classes;
    return classes;
}

} // namespace

void countIn(const char* className, void* object, Inspector inspect)
{
    const std::scoped_lock lock(registerLock());
    static qint64 lastId = 0;
    DebugOjectsDict()[className][object] = {++lastId, inspect};
}

void countOut(const char* className, const void* object)
{
    const std::scoped_lock lock(registerLock());
    const auto objects = DebugOjectsDict().find(className);
    if (objects == DebugOjectsDict().end())
        Dialogs::tell("DebugObjectsSet : Destructor but no ket found!");
    else
        objects->second.erase(object);
}

QList<std::pair<QString, qsizetype>> counts()
{
    const std::scoped_lock lock(registerLock());
    QList<std::pair<QString, qsizetype>> counts;
    for (const auto& [className, objects] : DebugOjectsDict())
        counts.append({className, qsizetype(objects.size())});
    return counts;
}

QList<Entry> ofClass(const QString& className)
{
    const std::scoped_lock lock(registerLock());
    QList<Entry> entries;
    if (const auto objects = DebugOjectsDict().find(className); objects != DebugOjectsDict().end()) {
        for (const auto& [address, object] : objects->second)
            entries.append({object.id, object.inspect(address)});
    }
    return entries;
}

} // namespace LiveObjects
