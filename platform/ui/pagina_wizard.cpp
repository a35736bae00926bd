#include "platform/ui/pagina_wizard.hpp"

namespace kal::ui {

PaginaWizard::PaginaWizard(QWidget* genitore) : QWidget(genitore) {}

PaginaWizard::~PaginaWizard() = default;

}  // namespace kal::ui
