#include "platform/Accessibility.h"

#include <gtk/gtk.h>
#include <wx/event.h>
#include <wx/window.h>

namespace platform {
namespace {

AtkObject* accessibleOf(wxWindow* window)
{
    return gtk_widget_get_accessible(window->GetHandle());
}

// The label of a static text (a GtkLabel) or of a group box (a GtkFrame).
GtkLabel* labelOf(wxWindow* window)
{
    GtkWidget* widget = window->GetHandle();
    if (GTK_IS_FRAME(widget))
        widget = gtk_frame_get_label_widget(GTK_FRAME(widget));
    return widget && GTK_IS_LABEL(widget) ? GTK_LABEL(widget) : nullptr;
}

} // namespace

void setAccessibleName(wxWindow* control, const wxString& name, const std::vector<wxWindow*>& labels)
{
    AtkObject* object = accessibleOf(control);
    atk_object_set_name(object, name.utf8_str());
    AtkRelationSet* relations = atk_object_ref_relation_set(object);
    while (AtkRelation* guessed = atk_relation_set_get_relation_by_type(relations, ATK_RELATION_LABELLED_BY))
        atk_relation_set_remove(relations, guessed);
    g_object_unref(relations);
    // With relations of its own, GTK adds no guessed label to either side.
    for (wxWindow* label : labels) {
        AtkObject* labelObject = accessibleOf(label);
        atk_object_add_relationship(object, ATK_RELATION_LABELLED_BY, labelObject);
        atk_object_add_relationship(labelObject, ATK_RELATION_LABEL_FOR, object);
    }
}

void dropGuessedLabels(wxWindow* window)
{
    // wxGTK makes each static text the mnemonic label of the next control
    // that takes the focus whenever it sets up the focus chain, on idle; GTK
    // then reports that text as the control's label. We have no mnemonics,
    // so take the link away again after each such round.
    window->Bind(wxEVT_IDLE, [window](wxIdleEvent& event) {
        for (wxWindow* child : window->GetChildren()) {
            GtkLabel* label = labelOf(child);
            if (label && gtk_label_get_mnemonic_widget(label))
                gtk_label_set_mnemonic_widget(label, nullptr);
        }
        event.Skip();
    });
}

void markFocusedCheckBoxes(wxWindow*)
{
    // GTK draws the ring itself; the compact look's style gives it contrast.
}

} // namespace platform
