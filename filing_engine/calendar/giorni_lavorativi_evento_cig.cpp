/*
 * Counts the days of an event one by one, up to a cap, loading the employee's calendar a month at
 * a time. The counting function walks the dates upwards and keeps a list of month objects whose
 * last element is the current month. Each object finds its calendar code and copies the month's
 * grid when built, then answers for single days.
 */
#include "filing_engine/calendar/giorni_lavorativi_evento_cig.hpp"

#include <string>
#include <vector>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace ca = pds::calenda;

constexpr int GIORNI_MASSIMI = 26;
constexpr int DOMENICA = 7;

// The employee's calendar of one month: its 42-cell grid, Monday first, or none.
class MeseCalendario {
  public:
    // A failure at any step leaves `griglia_` empty; classe() then answers with blanks, so the
    // month's days count as working unless they are Sundays.
    MeseCalendario(int azienda, int numeroDipendente, const char* dipendente, int anno, int mese)
        : anno_(anno), mese_(mese) {
        const int codice = fnLeggiCodiceCalendario(
            azienda, numeroDipendente, pds::intero(dipendente, pds::dip::DIP_CODICE_ORARIO), anno,
            mese);
        isam::ArchivioAperto calenda("/usr/pag/base/calenda", 'r', 'm');
        if (!calenda) return;
        std::vector<char> r(static_cast<std::size_t>(calenda.lunghezzaRecord()), '\0');
        pds::setIntero(r.data(), ca::CA_CODICE, codice);
        pds::setIntero(r.data(), ca::CA_ANNO, anno);
        if (calenda.leggiEsatto(r) != 0) return;
        if (mese < 1 || mese > ca::CA_GRIGLIA.ripetizioni ||
            r.size() < static_cast<std::size_t>(ca::CA_GRIGLIA.fine()))
            return;
        griglia_ = pds::testo(r, ca::CA_GRIGLIA, mese - 1);
    }
    bool stesso(int anno, int mese) const { return anno == anno_ && mese == mese_; }
    // The class of day `giorno` of the month; a blank without a calendar.
    char classe(int giorno) const {
        if (griglia_.empty()) return ' ';
        // The weekday of the 1st, counted from 1 for Monday, gives the offset: in a month starting
        // on a Wednesday (3) the 1st is cell 2 and the 10th is cell 11.
        const int cella =
            core::giornoSettimana(core::numeroGiorno(anno_, mese_, 1)) - 1 + giorno - 1;
        return cella >= 0 && cella < ca::CELLE_MESE ? griglia_[static_cast<std::size_t>(cella)]
                                                    : ' ';
    }

  private:
    int anno_;
    int mese_;
    std::string griglia_;
};

}  // namespace

int fnGiorniLavorativiEventoCig(const char* azienda, int numeroDipendente, const char* dipendente,
                                int32_t dal, int32_t al) {
    if (dal <= 0 || al < dal) return 0;
    const int ditta = pds::intero(azienda, pds::ditte::DT_DITTA);
    std::vector<MeseCalendario> mesi;
    int giorni = 0;
    // From Monday 29 May to Sunday 4 June 2023, with 2 June of class 'F', the count is 5: seven
    // days less the Sunday and the holiday. Two months are loaded on the way.
    for (int32_t giorno = dal; giorno <= al && giorni < GIORNI_MASSIMI; ++giorno) {
        if (core::giornoSettimana(giorno) == DOMENICA) continue;
        const core::DataCivile data = core::dataDaNumero(giorno);
        if (mesi.empty() || !mesi.back().stesso(data.anno, data.mese))
            mesi.emplace_back(ditta, numeroDipendente, dipendente, data.anno, data.mese);
        if (mesi.back().classe(data.giorno) != GIORNO_FESTIVO) ++giorni;
    }
    return giorni;
}

}  // namespace kal::filing
