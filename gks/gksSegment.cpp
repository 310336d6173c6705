#include "gks/gksSegment.h"

#include "gks/Transformation.h"
#include "gks/gksLine.h"
#include "gks/gksMarker.h"
#include "gks/gksPolygon.h"
#include "gks/gksText.h"
#include "gks/gksViewport.h"
#include "gks/gksWindow.h"

namespace {

template <typename Primitive>
void recomputeAndDraw(gksObject& object, bool recompute, const gks::Transformation& mapping, DeviceContext& dc,
                      gks::ResourceCache& cache)
{
    auto& primitive = static_cast<Primitive&>(object);
    if (recompute)
        primitive.Recompute(mapping);
    primitive.Draw(dc, cache);
}

} // namespace

int gksSegment::AddObject(std::unique_ptr<gksObject> object)
{
    m_objects.push_back(std::move(object));
    return int(m_objects.size());
}

gksObject* gksSegment::FindObject(int handle, int type) const
{
    if (handle < 1 || handle > size())
        return nullptr;
    gksObject* object = m_objects[std::size_t(handle - 1)].get();
    return object->typeCode == type ? object : nullptr;
}

void gksSegment::Clear()
{
    for (std::unique_ptr<gksObject>& object : m_objects)
        object.reset();
    m_objects.clear();
}

void gksSegment::Draw(DeviceContext& dc, bool recompute, gks::Transformation& mapping, gks::ResourceCache& cache)
{
    if (m_objects.empty())
        return;
    window = gks::kUnitSquare;
    viewport = gks::kUnitSquare;
    mapping.ApplyMapping(dc, viewport, window, clipping);
    for (const std::unique_ptr<gksObject>& object : m_objects) {
        switch (object->typeCode) {
        case gks::kLine:
            recomputeAndDraw<gksLine>(*object, recompute, mapping, dc, cache);
            break;
        case gks::kPolygon:
            recomputeAndDraw<gksPolygon>(*object, recompute, mapping, dc, cache);
            break;
        case gks::kText:
            recomputeAndDraw<gksText>(*object, recompute, mapping, dc, cache);
            break;
        case gks::kMarker:
            recomputeAndDraw<gksMarker>(*object, recompute, mapping, dc, cache);
            break;
        case gks::kViewport:
            static_cast<const gksViewport&>(*object).CopyTo(viewport);
            mapping.ApplyMapping(dc, viewport, window, clipping);
            break;
        case gks::kWindow:
            static_cast<const gksWindow&>(*object).CopyTo(window);
            mapping.ApplyMapping(dc, viewport, window, clipping);
            break;
        default:
            break;
        }
    }
}
