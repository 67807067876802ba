# The layers of the program, lowest first. Each is one target, holdvex_<layer>,
# built from the files directly in its folders; it may include and use only
# its own layer and the layers it names. The build makes its targets from
# this map and the layer check (tools/check-layers.cmake) holds every
# #include to it.
set(holdvex_layers base store exchange reports_engine reports_lists reports_labels reports_medical reports_inventory
    reports_investment widgets pages app)

set(holdvex_base_folders fields shell/core navigation/core exchange/core security/core recordscreen/core
    subrecords/core reports/core)
set(holdvex_base_uses "")

set(holdvex_store_folders store)
set(holdvex_store_uses base)

set(holdvex_exchange_folders exchange)
set(holdvex_exchange_uses store base)

set(holdvex_reports_engine_folders reports/engine)
set(holdvex_reports_engine_uses store base)

set(holdvex_reports_lists_folders reports/lists)
set(holdvex_reports_lists_uses reports_engine store base)

set(holdvex_reports_labels_folders reports/labels)
set(holdvex_reports_labels_uses reports_engine store base)

set(holdvex_reports_medical_folders reports/medical)
set(holdvex_reports_medical_uses reports_engine store base)

set(holdvex_reports_inventory_folders reports/inventory)
set(holdvex_reports_inventory_uses reports_engine store base)

set(holdvex_reports_investment_folders reports/investment)
set(holdvex_reports_investment_uses reports_engine store base)

set(holdvex_widgets_folders fields/controls)
set(holdvex_widgets_uses base)

set(holdvex_pages_folders navigation recordscreen subrecords configdialogs security reports/printing
    reports/investment/window)
set(holdvex_pages_uses widgets exchange reports_lists reports_labels reports_medical reports_inventory
    reports_investment reports_engine store base)

set(holdvex_app_folders mainwindow shell)
set(holdvex_app_uses pages widgets exchange reports_lists reports_labels reports_medical reports_inventory
    reports_investment reports_engine store base)

# Layers that must build without Qt Widgets and Qt Print Support.
set(holdvex_widget_free_layers base store exchange reports_engine reports_lists reports_labels reports_medical
    reports_inventory reports_investment)
