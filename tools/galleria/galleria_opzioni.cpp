// The options page of the monthly declaration job for each run letter, one company chosen.

#include <QWidget>
#include <functional>

#include "filing_desk/core/uc_lav_men_te.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_lav_opzioni.hpp"

namespace kal::galleria {

void fotografaPagineOpzioni(const std::function<void(QWidget&, const QString&)>& fotografa) {
    // Run-time fields that the job appends after the layout's 512 bytes.
    struct Campo {
        const char* nome;
        int tipo, offset, lunghezza;
    };
    static constexpr Campo aggiunti[] = {{"NUMERODITTEVALIDE", 1, 514, 2},
                                         {"PATHGENERICOWIZ", 0, 516, 260}};
    for (const char* sessione : {"C", "V", "T"}) {
        toolbox::AISRecord opzioni(pds::lavmente::tracciato);
        for (const Campo& c : aggiunti)
            opzioni.AggiungiCampo(c.nome, c.tipo, c.offset, c.lunghezza, c.lunghezza, 0);
        desk::ucLavMenTe pagina;
        pagina.Anno(2024);
        pagina.NumeroDitte(1);
        pagina.CodiceAzienda(1);
        pagina.Record(&opzioni);
        pagina.Load();
        pagina.OnStep();
        pagina.Opzioni().Scegli(sessione);
        pagina.resize(640, 260);
        pagina.show();
        fotografa(pagina, QStringLiteral("opzioni_mensile_%1").arg(QLatin1String(sessione)));
        pagina.Record(nullptr);
    }
}

}  // namespace kal::galleria
