/*
 * Describes a window's client area to screen readers through IAccessible. Name, value, description
 * and role are answered here; parent, state, location and the other queries go to the system's
 * standard object for the window. The object is counted by references and may outlive its window,
 * so disconnect() cuts it off and later questions about its texts or role get
 * CO_E_OBJNOTCONNECTED.
 */
#include "plotaccessible.h"

namespace {

// Texts and role exist for the object itself only; another child id is refused with E_INVALIDARG.
bool isSelf(const VARIANT &child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

} // namespace

PlotAccessible::PlotAccessible(HWND window, std::wstring name)
    : m_window(window)
    , m_name(std::move(name))
{
    CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible), m_standard.putVoid());
}

// Clients may still hold references when the window goes. The object then stays in memory until
// the last Release(), but without a window to speak for.
void PlotAccessible::disconnect()
{
    m_window = nullptr;
    m_standard.reset();
}

HRESULT PlotAccessible::QueryInterface(REFIID riid, void **object)
{
    if (!object)
        return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three.
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible *>(this);
        // The caller gets a reference of its own and has to release it.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG PlotAccessible::AddRef()
{
    return ++m_references;
}

ULONG PlotAccessible::Release()
{
    // The count is kept in a local, since the member is gone after the delete. The object must
    // therefore have been made with new.
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT PlotAccessible::GetTypeInfoCount(UINT *count)
{
    // A count of 0 says that there is no type information, in keeping with the three methods
    // below, which offer no calls by name or id.
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT PlotAccessible::GetTypeInfo(UINT, LCID, ITypeInfo **)
{
    return E_NOTIMPL;
}

HRESULT PlotAccessible::GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *)
{
    return E_NOTIMPL;
}

HRESULT PlotAccessible::Invoke(
    DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *, UINT *)
{
    return E_NOTIMPL;
}

// Serves name, value and description alike. The result is null unless a string was made; an empty
// text gives S_FALSE, COM's way of saying that there is nothing to tell. The caller frees the
// string.
HRESULT PlotAccessible::text(VARIANT child, const std::wstring &text, BSTR *result) const
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    if (!m_window)
        return CO_E_OBJNOTCONNECTED;
    if (!isSelf(child))
        return E_INVALIDARG;
    if (text.empty())
        return S_FALSE;
    *result = SysAllocStringLen(text.data(), UINT(text.size()));
    return *result ? S_OK : E_OUTOFMEMORY;
}

HRESULT PlotAccessible::get_accName(VARIANT child, BSTR *name)
{
    return text(child, m_name, name);
}

// The current announcement serves as the value, so a client can ask for it again at any time.
HRESULT PlotAccessible::get_accValue(VARIANT child, BSTR *value)
{
    return text(child, m_announcement, value);
}

HRESULT PlotAccessible::get_accDescription(VARIANT child, BSTR *description)
{
    return text(child, m_description, description);
}

HRESULT PlotAccessible::get_accRole(VARIANT child, VARIANT *role)
{
    if (!role)
        return E_POINTER;
    // Done before the checks, so that the caller finds an empty variant on failure.
    VariantInit(role);
    if (!m_window)
        return CO_E_OBJNOTCONNECTED;
    if (!isSelf(child))
        return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = ROLE_SYSTEM_GRAPHIC;
    return S_OK;
}

// The rest is the standard object's.
#define SPIRALA_STANDARD(call)                                                                     \
    if (!standard())                                                                               \
        return CO_E_OBJNOTCONNECTED;                                                               \
    return standard()->call

// The macro expands to two statements and ends just before the call's semicolon, so it must be
// used as a body of its own and not under an unbraced if.
HRESULT PlotAccessible::get_accParent(IDispatch **parent)
{
    SPIRALA_STANDARD(get_accParent(parent));
}

HRESULT PlotAccessible::get_accChildCount(long *count)
{
    SPIRALA_STANDARD(get_accChildCount(count));
}

HRESULT PlotAccessible::get_accChild(VARIANT child, IDispatch **dispatch)
{
    // The child id goes on unchecked here and in the methods below; judging it is left to the
    // standard object.
    SPIRALA_STANDARD(get_accChild(child, dispatch));
}

HRESULT PlotAccessible::get_accState(VARIANT child, VARIANT *state)
{
    SPIRALA_STANDARD(get_accState(child, state));
}

HRESULT PlotAccessible::get_accHelp(VARIANT child, BSTR *help)
{
    SPIRALA_STANDARD(get_accHelp(child, help));
}

HRESULT PlotAccessible::get_accHelpTopic(BSTR *file, VARIANT child, long *topic)
{
    SPIRALA_STANDARD(get_accHelpTopic(file, child, topic));
}

HRESULT PlotAccessible::get_accKeyboardShortcut(VARIANT child, BSTR *shortcut)
{
    SPIRALA_STANDARD(get_accKeyboardShortcut(child, shortcut));
}

HRESULT PlotAccessible::get_accFocus(VARIANT *child)
{
    SPIRALA_STANDARD(get_accFocus(child));
}

HRESULT PlotAccessible::get_accSelection(VARIANT *children)
{
    SPIRALA_STANDARD(get_accSelection(children));
}

HRESULT PlotAccessible::get_accDefaultAction(VARIANT child, BSTR *action)
{
    SPIRALA_STANDARD(get_accDefaultAction(child, action));
}

HRESULT PlotAccessible::accSelect(long flags, VARIANT child)
{
    SPIRALA_STANDARD(accSelect(flags, child));
}

HRESULT PlotAccessible::accLocation(long *left, long *top, long *width, long *height, VARIANT child)
{
    SPIRALA_STANDARD(accLocation(left, top, width, height, child));
}

HRESULT PlotAccessible::accNavigate(long direction, VARIANT start, VARIANT *end)
{
    SPIRALA_STANDARD(accNavigate(direction, start, end));
}

HRESULT PlotAccessible::accHitTest(long left, long top, VARIANT *child)
{
    SPIRALA_STANDARD(accHitTest(left, top, child));
}

HRESULT PlotAccessible::accDoDefaultAction(VARIANT child)
{
    SPIRALA_STANDARD(accDoDefaultAction(child));
}

// Clients can read the name and the value but not set them.
HRESULT PlotAccessible::put_accName(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

HRESULT PlotAccessible::put_accValue(VARIANT, BSTR)
{
    return E_NOTIMPL;
}
