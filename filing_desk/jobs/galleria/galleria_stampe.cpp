// The options pages of the print jobs, on an options record of March 2024.

#include <QString>
#include <QWidget>
#include <functional>

#include "filing_desk/jobs/c_qua_azi_st.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::galleria {

void fotografaPagineStampe(const std::function<void(QWidget&, const QString&)>& fotografa) {
    toolbox::AISRecord opzioni(pds::lavmente_stampa::tracciato);
    desk::sbAggiungiCampiCodici(opzioni);
    desk::ucQuaAziSt pagina;
    pagina.Anno(2024);
    pagina.NumeroDitte(1);
    pagina.CodiceAzienda(1);
    pagina.Record(&opzioni);
    pagina.Load();
    opzioni.Campo("TMPMESE")->ImpostaIntero(3);
    opzioni.Campo("TMPLICEN")->ImpostaValore("S");
    pagina.resize(480, 200);
    pagina.show();
    fotografa(pagina, "opzioni_stampa_quadratura");
    pagina.Record(nullptr);
}

}  // namespace kal::galleria
