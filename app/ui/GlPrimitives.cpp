/*
 * Draws spheres and cylinders, either singly from cached display lists or as a whole collection
 * from buffer objects. For a collection, BeginSolids sets the view, SolidSphere and SolidCylinder
 * record instances with facets reduced to suit their size on screen, and FlushSolids draws them
 * and empties the collection. The flush looks for a cached mesh of identical instances, builds one
 * if there is none, and falls back to display lists if no mesh can be had. Lists and buffers
 * belong to the OpenGL context, so Release must run with it current.
 */
#include "app/ui/GlPrimitives.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace vexel {

unsigned GlPrimitives::SphereList(int slices, int stacks) {
    slices = std::max(slices, 3);
    stacks = std::max(stacks, 2);
    // The lookup comes after the clamping, so requests below the minimum share one list: (1, 1)
    // and (3, 2) both use the key (3, 2).
    auto it = spheres_.find({slices, stacks});
    if (it != spheres_.end()) return it->second;
    const GLuint list = glGenLists(1);
    GLUquadric* q = gluNewQuadric();
    gluQuadricNormals(q, GLU_SMOOTH);
    glNewList(list, GL_COMPILE);
    gluSphere(q, 1.0, slices, stacks);
    glEndList();
    gluDeleteQuadric(q);
    spheres_[{slices, stacks}] = list;
    return list;
}

// Cylinders are built with one stack: along the axis the normals do not change, so with the
// view's directional lights more stacks add triangles and no shading.
unsigned GlPrimitives::CylinderList(int slices, bool cone) {
    slices = std::max(slices, 3);
    auto it = cylinders_.find({slices, cone ? 1 : 0});
    if (it != cylinders_.end()) return it->second;
    const GLuint list = glGenLists(1);
    GLUquadric* q = gluNewQuadric();
    gluQuadricNormals(q, GLU_SMOOTH);
    glNewList(list, GL_COMPILE);
    // A cone tapers to radius 0 at z = 1. The flag is part of the key because a cone and a
    // cylinder with the same slices need different lists.
    gluCylinder(q, 1.0, cone ? 0.0 : 1.0, 1.0, slices, cone ? 8 : 1);
    glEndList();
    gluDeleteQuadric(q);
    cylinders_[{slices, cone ? 1 : 0}] = list;
    return list;
}

void GlPrimitives::Sphere(double r, int slices, int stacks) {
    // Written as a negated comparison so that a NaN radius is rejected too.
    if (!(r > 0)) return;  // a sphere of radius 0 draws nothing visible
    if (immediate_) return ImmediateSphere(r, slices, stacks);
    const unsigned list = SphereList(slices, stacks);
    glPushMatrix();
    // The scale also changes the length of the normals, so correct lighting depends on
    // GL_NORMALIZE being enabled.
    glScaled(r, r, r);
    glCallList(list);
    glPopMatrix();
}

void GlPrimitives::Cylinder(double base, double top, double height, int slices, int stacks) {
    if (!(base > 0) || height == 0) return;
    if (immediate_) return ImmediateCylinder(base, top, height, slices, stacks);
    const bool cone = top == 0;
    const unsigned list = CylinderList(slices, cone);
    // Equal radii or a cone: the only two forms the view draws.
    glPushMatrix();
    // The unit shape has radius 1 and height 1: base 0.5 and height 2 give a cylinder of radius
    // 0.5 and length 2. The requested stacks count only in immediate mode.
    glScaled(base, base, height);
    glCallList(list);
    glPopMatrix();
}

void GlPrimitives::ImmediateSphere(double r, int slices, int stacks) {
    if (!(r > 0)) return;
    // The quadric is created on first use, shared by both immediate shapes, and kept until
    // Release.
    if (!quadric_) quadric_ = gluNewQuadric();
    gluSphere(quadric_, r, std::max(slices, 3), std::max(stacks, 2));
}

void GlPrimitives::ImmediateCylinder(double base, double top, double height, int slices, int stacks) {
    if (!(base > 0) || height == 0) return;
    if (!quadric_) quadric_ = gluNewQuadric();
    gluCylinder(quadric_, base, top, height, std::max(slices, 3), std::max(stacks, 1));
}

bool GlPrimitives::CallUnitSphere(int slices, int stacks) {
    // Nothing is drawn in this case, so the caller must act on the result or the object is missing
    // from the picture.
    if (immediate_) return false;
    glCallList(SphereList(slices, stacks));
    return true;
}

bool GlPrimitives::CallUnitCylinder(int slices) {
    if (immediate_) return false;
    glCallList(CylinderList(slices, false));
    return true;
}

void GlPrimitives::Release() {
    for (auto& [key, list] : spheres_) glDeleteLists(list, 1);
    for (auto& [key, list] : cylinders_) glDeleteLists(list, 1);
    spheres_.clear();
    cylinders_.clear();
    if (quadric_) gluDeleteQuadric(quadric_);
    // Cleared so that a later immediate shape creates a new quadric instead of using the freed
    // one.
    quadric_ = nullptr;
    ReleaseSolids();
}

}  // namespace vexel

namespace vexel {

// A sphere or bond a few pixels across looks the same with fewer facets. The depth used is the
// nearest the object can come to the eye under any rotation of the view (the model turns about
// its origin), so the facets, and with them the cached meshes, stay the same while the view turns.
void GlPrimitives::LevelOfDetail(double x, double y, double z, double r, int& slices, int& stacks) const {
    if (!(pixelsPerUnit_ > 0)) return;
    double px = r * pixelsPerUnit_;
    if (perspective_) {
        // Element 14 is the z translation of the model-view matrix, negative in front of the eye.
        // With -20 there, an object 5 from the origin and r = 1, d is 15 and the pixel size is
        // divided by 14, the distance to its nearest surface.
        const double d = -solidsBase_[14] - std::sqrt(x * x + y * y + z * z);
        // An object that could reach the eye keeps its full tessellation, and the division below
        // never sees zero or a negative distance.
        if (!(d > r)) return;
        px /= d - r;
    }
    ReduceFacets(px, slices, stacks);
}

void GlPrimitives::BeginSolids(const std::array<double, 16>& modelView, double pixelsPerUnit, bool perspective) {
    // Must precede the Solid calls of a frame: LevelOfDetail reads the values set here as each
    // instance is added.
    solids_.clear();
    solidsBase_ = modelView;
    pixelsPerUnit_ = pixelsPerUnit;
    perspective_ = perspective;
}

void GlPrimitives::SolidSphere(double x, double y, double z, double r, int slices, int stacks,
                               const std::array<float, 4>& rgba) {
    if (!(r > 0)) return;
    LevelOfDetail(x, y, z, r, slices, stacks);
    // The matrix is in column order: r on the diagonal scales the unit sphere and the last column
    // moves it to (x, y, z). Stacks are at least 2, which keeps 0 free to mark cylinders.
    solids_.push_back({{r, 0, 0, 0, 0, r, 0, 0, 0, 0, r, 0, x, y, z, 1}, rgba, std::max(slices, 3), std::max(stacks, 2)});
}

void GlPrimitives::SolidCylinder(const std::array<double, 16>& local, double radius, double x, double y, double z,
                                 int slices, const std::array<float, 4>& rgba) {
    if (!(radius > 0)) return;
    // A cylinder has no stacks to reduce, so this large value only satisfies the call. The
    // instance stores 0 instead, which DrawSolidsByLists takes to mean a cylinder.
    int stacks = 1 << 20;
    LevelOfDetail(x, y, z, radius, slices, stacks);
    solids_.push_back({local, rgba, std::max(slices, 3), 0});
}

namespace {

// Beyond this a model is drawn object by object rather than held as one mesh.
constexpr size_t kMaxCachedVertices = 16'000'000;
// Two meshes cover a frame that draws two collections and an edit that is undone; with more
// buffers alive Mesa's software renderer drew every frame about three times slower here.
constexpr size_t kCachedCollections = 2;

// Compares order as well as content, so the same objects collected in another order count as
// different. A difference in bytes alone, such as 0.0 against -0.0, costs a rebuild but cannot
// show a wrong mesh.
bool SameItems(const std::vector<SolidInstance>& a, const std::vector<SolidInstance>& b) {
    static_assert(sizeof(SolidInstance) == 16 * 8 + 4 * 4 + 2 * 4, "no padding, so the bytes compare");
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(SolidInstance)) == 0;
}

}  // namespace

// Returns null without a current context or when the mesh would be too large; FlushSolids then
// draws by lists. The pointer refers into solidCache_ and is valid only until that vector changes.
GlPrimitives::CachedSolids* GlPrimitives::FindOrBuildSolids() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) return nullptr;
    for (CachedSolids& c : solidCache_)
        if (SameItems(c.items, solids_)) {
            c.lastUse = ++useCounter_;
            return &c;
        }
    const std::vector<const SolidInstance*> distinct = DistinctSolids(solids_);
    size_t vertices = 0, indices = 0;
    // The sizes are added up first, so an oversized collection is refused before any mesh memory
    // is allocated, and the vectors below are reserved once.
    for (const SolidInstance* s : distinct) {
        size_t v, i;
        SolidMeshSize(*s, v, i);
        vertices += v;
        indices += i;
    }
    if (vertices > kMaxCachedVertices) return nullptr;
    ++meshBuilds_;
    SolidMesh mesh;
    mesh.vertices.reserve(vertices);
    mesh.indices.reserve(indices);
    for (const SolidInstance* s : distinct) AppendSolid(mesh, *s);

    QOpenGLFunctions* f = context->functions();
    CachedSolids* slot = nullptr;
    if (solidCache_.size() < kCachedCollections) {
        slot = &solidCache_.emplace_back();
        f->glGenBuffers(1, &slot->vertexBuffer);
        f->glGenBuffers(1, &slot->indexBuffer);
    } else {
        // With the cache full, the least recently used entry is overwritten. Its buffer names are
        // kept and glBufferData replaces their contents.
        slot = &*std::min_element(solidCache_.begin(), solidCache_.end(),
                                  [](const CachedSolids& a, const CachedSolids& b) { return a.lastUse < b.lastUse; });
    }
    f->glBindBuffer(GL_ARRAY_BUFFER, slot->vertexBuffer);
    f->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(SolidVertex)), mesh.vertices.data(),
                    GL_STATIC_DRAW);
    f->glBindBuffer(GL_ARRAY_BUFFER, 0);
    f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->indexBuffer);
    f->glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
                    GL_STATIC_DRAW);
    f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    slot->indexCount = mesh.indices.size();
    // The key is the whole collection, not the distinct instances, because the lookup compares
    // against solids_ before duplicates are removed.
    slot->items = solids_;
    slot->lastUse = ++useCounter_;
    return slot;
}

void GlPrimitives::DrawSolidsByLists() {
    glPushMatrix();
    // No real colour has negative components, so the first instance always sends its colour.
    std::array<float, 4> last{-1, -1, -1, -1};
    const auto& b = solidsBase_;
    trianglesDrawn_ = 0;
    for (const SolidInstance* drawn : DistinctSolids(solids_)) {
        const SolidInstance& s = *drawn;
        size_t vertices, indices;
        SolidMeshSize(s, vertices, indices);
        trianglesDrawn_ += indices / 3;
        if (s.rgba != last) {
            glColor4fv(s.rgba.data());
            last = s.rgba;
        }
        // The product of base and instance matrix, both in column order. For a sphere the last
        // column becomes the base matrix applied to its centre. Loading the full product replaces
        // the previous object's matrix, so one push and pop serve the whole loop.
        std::array<double, 16> t{};
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                t[c * 4 + r] = b[r] * s.matrix[c * 4] + b[4 + r] * s.matrix[c * 4 + 1] + b[8 + r] * s.matrix[c * 4 + 2] +
                               b[12 + r] * s.matrix[c * 4 + 3];
        glLoadMatrixd(t.data());
        glCallList(s.stacks ? SphereList(s.slices, s.stacks) : CylinderList(s.slices, false));
    }
    glPopMatrix();
}

void GlPrimitives::FlushSolids() {
    if (solids_.empty()) return;
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    if (CachedSolids* c = FindOrBuildSolids()) {
        QOpenGLFunctions* f = QOpenGLContext::currentContext()->functions();
        glPushMatrix();
        glLoadMatrixd(solidsBase_.data());
        f->glBindBuffer(GL_ARRAY_BUFFER, c->vertexBuffer);
        f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, c->indexBuffer);
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        // With a buffer bound, the pointer arguments are byte offsets into it, so the buffers must
        // be bound before these calls.
        glVertexPointer(3, GL_FLOAT, sizeof(SolidVertex), reinterpret_cast<const void*>(offsetof(SolidVertex, x)));
        glNormalPointer(GL_FLOAT, sizeof(SolidVertex), reinterpret_cast<const void*>(offsetof(SolidVertex, nx)));
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(SolidVertex), reinterpret_cast<const void*>(offsetof(SolidVertex, r)));
        glDrawElements(GL_TRIANGLES, GLsizei(c->indexCount), GL_UNSIGNED_INT, nullptr);
        trianglesDrawn_ = c->indexCount / 3;
        glPopClientAttrib();
        // Unbound so that later drawing from client memory does not have its pointers read as
        // buffer offsets.
        f->glBindBuffer(GL_ARRAY_BUFFER, 0);
        f->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glPopMatrix();
    } else {
        DrawSolidsByLists();
    }
    glDisable(GL_COLOR_MATERIAL);
    // Later steps that set no colour find the last solid's colour, as after one call per object.
    const std::array<float, 4>& last = solids_.back().rgba;
    // The current colour is undefined after drawing with a colour array, so it is set again.
    // Colour tracking is off by now, hence the separate material call.
    glColor4fv(last.data());
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, last.data());
    solids_.clear();
}

void GlPrimitives::ReleaseSolids() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (context)
        for (CachedSolids& c : solidCache_) {
            context->functions()->glDeleteBuffers(1, &c.vertexBuffer);
            context->functions()->glDeleteBuffers(1, &c.indexBuffer);
        }
    solidCache_.clear();
}

}  // namespace vexel
