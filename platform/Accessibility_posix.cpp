#include "platform/Accessibility.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>
#include <gtk/gtk.h>
#include <gtk/gtk-a11y.h>
#include <wx/event.h>
#include <wx/window.h>

namespace platform {
namespace {

AtkObject* accessibleOf(wxWindow* window)
{
    return gtk_widget_get_accessible(window->GetHandle());
}

// The part of a control that takes the focus, which a screen reader names:
// a list takes it in the view inside its scroll pane.
GtkWidget* focusedPartOf(wxWindow* control)
{
    GtkWidget* widget = control->GetHandle();
    if (GTK_IS_SCROLLED_WINDOW(widget))
        if (GtkWidget* inside = gtk_bin_get_child(GTK_BIN(widget)))
            return inside;
    return widget;
}

// A list's cells tell a screen reader that their rows have no header by
// giving no list at all, which the bridge to AT-SPI frees unchecked: a
// GLib-CRITICAL each time Orca moves through a list. An empty list says
// the same.
GPtrArray* (*cellsOwnRowHeaders)(AtkTableCell*) = nullptr;

GPtrArray* rowHeadersOrNone(AtkTableCell* cell)
{
    GPtrArray* headers = cellsOwnRowHeaders ? cellsOwnRowHeaders(cell) : nullptr;
    return headers ? headers : g_ptr_array_new();
}

void listCellsGiveAnEmptyRowHeaderList()
{
    static auto* cellClass = g_type_class_ref(GTK_TYPE_TEXT_CELL_ACCESSIBLE);
    auto* iface = static_cast<AtkTableCellIface*>(g_type_interface_peek(cellClass, ATK_TYPE_TABLE_CELL));
    if (iface && iface->get_row_header_cells != rowHeadersOrNone) {
        cellsOwnRowHeaders = iface->get_row_header_cells;
        iface->get_row_header_cells = rowHeadersOrNone;
    }
}

// The label of a static text (a GtkLabel) or of a group box (a GtkFrame).
GtkLabel* labelOf(wxWindow* window)
{
    GtkWidget* widget = window->GetHandle();
    if (GTK_IS_FRAME(widget))
        widget = gtk_frame_get_label_widget(GTK_FRAME(widget));
    return widget && GTK_IS_LABEL(widget) ? GTK_LABEL(widget) : nullptr;
}

// The label drawn in a group box's edge; null for other controls.
GtkWidget* captionOf(wxWindow* window)
{
    GtkLabel* label = labelOf(window);
    return label && GTK_WIDGET(label) != window->GetHandle() ? GTK_WIDGET(label) : nullptr;
}

// What a screen reader meets of a static text or group box: the control
// itself and, for a group box, its caption.
std::vector<AtkObject*> accessiblesShowing(wxWindow* window)
{
    std::vector<AtkObject*> objects{accessibleOf(window)};
    if (GtkWidget* caption = captionOf(window))
        objects.push_back(gtk_widget_get_accessible(caption));
    return objects;
}

gboolean nameByTitle(GSignalInvocationHint*, guint, const GValue* params, gpointer)
{
    GObject* instance = static_cast<GObject*>(g_value_get_object(&params[0]));
    if (GTK_IS_MESSAGE_DIALOG(instance)) {
        if (const char* title = gtk_window_get_title(GTK_WINDOW(instance)))
            atk_object_set_name(gtk_widget_get_accessible(GTK_WIDGET(instance)), title);
    }
    return TRUE; // stay for the next box
}

// Making the accessible objects of a window's controls and relating them
// cost as much as a tenth of the time the program takes to show its main
// window; without a screen reader nobody asks for them. So a control's
// setup waits until GTK first makes the accessible object of any control
// it concerns, and runs before that object is handed out. GTK makes every
// widget's object through its class's get_accessible, and gives no other
// hook: the class of each widget that has a setup waiting gets one that
// runs it.
struct Setup {
    std::function<void()> run;
    bool done = false; // or given up, with a widget it concerns gone
};

std::unordered_map<GtkWidget*, std::vector<std::shared_ptr<Setup>>> waiting;
std::unordered_map<GType, AtkObject* (*)(GtkWidget*)> classAccessible;

AtkObject* accessibleSetUp(GtkWidget* widget)
{
    GType type = G_TYPE_FROM_INSTANCE(widget);
    while (!classAccessible.count(type))
        type = g_type_parent(type);
    AtkObject* object = classAccessible[type](widget);
    const auto found = waiting.find(widget);
    if (found != waiting.end()) {
        const std::vector<std::shared_ptr<Setup>> setups = std::move(found->second);
        waiting.erase(found);
        for (const std::shared_ptr<Setup>& setup : setups) {
            if (!setup->done) {
                setup->done = true;
                setup->run();
            }
        }
    }
    return object;
}

void forgetWidget(GtkWidget* widget, gpointer)
{
    const auto found = waiting.find(widget);
    if (found == waiting.end())
        return;
    for (const std::shared_ptr<Setup>& setup : found->second)
        setup->done = true;
    waiting.erase(found);
}

// Runs `run` when GTK first makes the accessible object of any of
// `widgets`, which none has yet.
void whenAccessible(const std::vector<GtkWidget*>& widgets, std::function<void()> run)
{
    auto setup = std::make_shared<Setup>();
    setup->run = std::move(run);
    for (GtkWidget* widget : widgets) {
        // A class made after its parent's got the hook has it already.
        GtkWidgetClass* widgetClass = GTK_WIDGET_GET_CLASS(widget);
        if (widgetClass->get_accessible != accessibleSetUp) {
            classAccessible[G_TYPE_FROM_INSTANCE(widget)] = widgetClass->get_accessible;
            widgetClass->get_accessible = accessibleSetUp;
        }
        std::vector<std::shared_ptr<Setup>>& setups = waiting[widget];
        if (setups.empty())
            g_signal_connect(widget, "destroy", G_CALLBACK(forgetWidget), nullptr);
        setups.push_back(setup);
    }
}

} // namespace

void setAccessibleName(wxWindow* control, const wxString& name, const std::vector<wxWindow*>& labels)
{
    GtkWidget* part = focusedPartOf(control);
    std::vector<GtkWidget*> concerned{part};
    for (wxWindow* label : labels)
        concerned.push_back(label->GetHandle());
    whenAccessible(concerned, [part, name, labels] {
        AtkObject* object = gtk_widget_get_accessible(part);
        atk_object_set_name(object, name.utf8_str());
        // A list is a table of one column to a screen reader, whose header,
        // hidden, says nothing: a label there says what the list holds.
        // GTK hands a screen reader a cell's header only where the column
        // has a widget of its own (else a GLib-CRITICAL, as Orca asks).
        if (GTK_IS_TREE_VIEW(part)) {
            listCellsGiveAnEmptyRowHeaderList();
            for (int i = 0; GtkTreeViewColumn* column = gtk_tree_view_get_column(GTK_TREE_VIEW(part), i); ++i)
                if (!gtk_tree_view_column_get_widget(column)) {
                    GtkWidget* header = gtk_label_new(name.utf8_str());
                    gtk_widget_show(header);
                    gtk_tree_view_column_set_widget(column, header);
                }
        }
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
    });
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

void presentAsDialog(wxWindow* dialog, const wxString& description, const std::vector<wxWindow*>& readingOrder)
{
    std::vector<GtkWidget*> concerned{dialog->GetHandle()};
    std::vector<wxWindow*> framed; // group boxes, whose caption labels them
    for (wxWindow* child : dialog->GetChildren()) {
        if (GtkWidget* caption = captionOf(child)) {
            framed.push_back(child);
            concerned.push_back(child->GetHandle());
            concerned.push_back(caption);
        }
    }
    for (wxWindow* piece : readingOrder) {
        concerned.push_back(piece->GetHandle());
        if (GtkWidget* caption = captionOf(piece))
            concerned.push_back(caption);
    }
    whenAccessible(concerned, [dialog, framed, description, readingOrder] {
        // wxGTK builds a dialog on a plain GtkWindow, which GTK reports as
        // a frame.
        AtkObject* object = accessibleOf(dialog);
        atk_object_set_role(object, ATK_ROLE_DIALOG);
        // A screen reader reads out every text of a dialog that is related
        // to nothing when the dialog opens. The text in a group box's edge
        // labels that box, but GTK does not say so.
        for (wxWindow* frame : framed) {
            AtkObject* labelObject = gtk_widget_get_accessible(captionOf(frame));
            atk_object_add_relationship(labelObject, ATK_RELATION_LABEL_FOR, accessibleOf(frame));
            atk_object_add_relationship(accessibleOf(frame), ATK_RELATION_LABELLED_BY, labelObject);
        }
        if (description.empty())
            return;
        atk_object_set_description(object, description.utf8_str());
        // Relate each text to the description it is part of, so that it is
        // not read twice, and each to the next as the text reads on.
        AtkObject* previous = nullptr;
        for (wxWindow* piece : readingOrder) {
            for (AtkObject* text : accessiblesShowing(piece)) {
                atk_object_add_relationship(text, ATK_RELATION_DESCRIPTION_FOR, object);
                atk_object_add_relationship(object, ATK_RELATION_DESCRIBED_BY, text);
            }
            AtkObject* current = accessibleOf(piece);
            if (previous) {
                atk_object_add_relationship(previous, ATK_RELATION_FLOWS_TO, current);
                atk_object_add_relationship(current, ATK_RELATION_FLOWS_FROM, previous);
            }
            previous = current;
        }
    });
}

void nameMessageBoxesByCaption()
{
    // wxGTK sets the caption as the box's title once GTK has named it; the
    // box is realized after that, just before it shows.
    static const gulong hook =
        g_signal_add_emission_hook(g_signal_lookup("realize", GTK_TYPE_WIDGET), 0, nameByTitle, nullptr, nullptr);
    static_cast<void>(hook);
}

void markFocusedCheckBoxes(wxWindow*)
{
    // GTK draws the ring itself; the compact look's style gives it contrast.
}

} // namespace platform
