#include "payslip_engine/mensilita_tfr/ratei_prospetto_maternita.hpp"

#include <algorithm>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace pm = pds::prospetto_malattia;
using core::Dec;

constexpr int CAMPO_13 = 353;
constexpr int CAMPO_14 = 354;
constexpr int PERIODI = 6;

// A 7-byte work amount.
struct Importo {
    char v[7] = {};
    Importo() { Dec{}.salva(v, 7); }
    explicit Importo(Dec d) { d.salva(v, 7); }
    Dec dec() const { return Dec::carica(v, 7); }
};

// The descriptions of one statement's steps, alive until the steps are logged.
class Testi {
  public:
    Testi() = default;
    Testi(const Testi&) = delete;
    Testi& operator=(const Testi&) = delete;
    ~Testi() {
        for (const std::string& s : testi_)
            calclog::dimenticaTesto(s.c_str());
    }
    LogCalcoliArg operator()(const std::string& t) {
        testi_.push_back(t);
        LogCalcoliArg d{};
        return fnLogArgTesto(&d, testi_.back().c_str());
    }

  private:
    std::deque<std::string> testi_;  // keeps every text where it is while the steps refer to it
};

class Ratei {
  public:
    Ratei(CalcoloBustaContext* ctx, const char* anagrafica, const char* p)
        : ctx_(ctx), anagrafica_(anagrafica), p_(p) {}
    // The period total of one additional month: the INPS percentage of each period (two fifths of
    // it when the statement says so) of the base, times the period's indemnified days; a maternity
    // period without a percentage of an employee indemnified at 80 % takes 80 % of the base times
    // the statement's days and ends the periods.
    Dec rateo(int campo, const char* etichetta, const char* risultato, Dec base) {
        Importo b(base), totale, appoggio, rateo;
        const bool maternita = pds::lettera(p_, pm::PM_GENERE) == 'N';
        for (int k = 0; k < PERIODI; ++k) {
            Dec percentuale = pds::dec(p_, pm::PM_PERCENTUALE_INPS_PERIODO, k);
            if (!percentuale.zero()) {
                if (pds::lettera(p_, pm::PM_DUE_QUINTI) == 'S')
                    percentuale = Dec::dividi(percentuale * Dec::daIntero(2), Dec::daIntero(5));
                Importo pc(percentuale);
                perc_dec_log(ctx_, campo, "&&&&&&&&&&", b.v, t(etichetta), pc.v, t("%INPS"),
                             appoggio.v, t(""));
                Importo giorni(Dec::daIntero(pds::intero(p_, pm::PM_GIORNI_INDENNIZZABILI, k)));
                mul_buf_log(ctx_, campo, "&&&&&&&&&&", giorni.v,
                            t("Giorni indennizzabili " + std::to_string(k + 1) + "^periodo"),
                            appoggio.v, t(""), appoggio.v, t(""));
            } else if (maternita &&
                       pds::lettera(anagrafica_, di::DIP_LAVORATORE_DOMESTICO) == 'S') {
                Importo ottanta(Dec::daIntero(80));
                perc_dec_log(ctx_, campo, "&&&&&&&&&&", b.v, t(etichetta), ottanta.v, t(""),
                             appoggio.v, t(""));
                mul_buf_log(ctx_, campo, "&&&&&&&&&&", pds::posto(p_, pm::PM_IMPORTO_PROSPETTO),
                            t("Giorni malattia"), appoggio.v, t(""), appoggio.v, t(""));
                piu_dec_log(ctx_, campo, "&&&&&&&&&", totale.v, t(""), appoggio.v,
                            t(std::to_string(k + 1) + "^periodo"), totale.v, t(""));
                break;
            } else {
                continue;
            }
            piu_dec_log(ctx_, campo, "&&&&&&&&&", totale.v, t(""), appoggio.v,
                        t(std::to_string(k + 1) + "^periodo"), totale.v, t(""));
        }
        piu_dec_log(ctx_, campo, "&&&&&&&&", rateo.v, t(""), totale.v, t(""), rateo.v,
                    t(risultato));
        return rateo.dec();
    }
    // The covered accrual grossed up: (X x G - max(0, X x G + integration - hospital reduction -
    // grossed-up indemnity)) x (100 / G) / 100, X being both accruals.
    Dec lordizza(int campo, Dec primo, const char* etichettaPrimo, Dec secondo,
                 const char* etichettaSecondo) {
        Importo a(primo), x;
        movebyte_log(ctx_, campo, "&&&&&&&", x.v, t(""), a.v, t(etichettaPrimo), 7);
        if (!secondo.zero()) {
            Importo b(secondo);
            piu_dec_log(ctx_, campo, "&&&&&&&", x.v, t(""), b.v, t(etichettaSecondo), x.v, t(""));
        }
        const char* lordizzazione = pds::posto(p_, pm::PM_PERCENTUALE_LORDIZZAZIONE);
        mul_buf_log(ctx_, campo, "&&&&&&&", x.v, t(""), lordizzazione, t("% lordizzazione"), x.v,
                    t(""));
        Importo coefficiente;
        movebyte_log(ctx_, campo, "&&&&&&", coefficiente.v, t("Coefficiente di lordizzazione"), x.v,
                     t(""), 7);
        movebyte_log(ctx_, campo, "&&&&&", x.v, t(""), coefficiente.v,
                     t("Coefficiente di lordizzazione"), 7);
        piu_dec_log(ctx_, campo, "&&&&&", x.v, t(""), pds::posto(p_, pm::PM_INTEGRAZIONE_EDILI),
                    t("Totale integrazione"), x.v, t(""));
        meno_dec_log(ctx_, campo, "&&&&&", x.v, t(""), pds::posto(p_, pm::PM_RIDUZIONE_RICOVERO),
                     t("Riduz. ricovero"), x.v, t(""));
        meno_dec_log(ctx_, campo, "&&&&&", x.v, t(""), pds::posto(p_, pm::PM_INDENNITA_LORDIZZATA),
                     t("Tot.ind. c/Inps lordizzata"), x.v, t(""));
        if (x.dec() < Dec{})
            cfinit_log(ctx_, campo, "&&&&&", x.v, t("Azzerato perch\xe8 negativo"), 7, 5);
        Importo indennita, y, z, f, cento(Dec::daIntero(100));
        movebyte_log(ctx_, campo, "&&&&", indennita.v, t("Totale indennit\xe0/INPS"), x.v, t(""),
                     7);
        meno_dec_log(ctx_, campo, "&&&", coefficiente.v, t("Coefficiente di lordizzazione"),
                     indennita.v, t("Totale indennit\xe0/INPS"), y.v,
                     t("Ratei X (Coefficiente di lordizzazione)"));
        movebyte_log(ctx_, campo, "&&", z.v, t(""), y.v,
                     t("Ratei X (Coefficiente di lordizzazione)"), 7);
        div_buf_log(ctx_, campo, "&&&", cento.v, t(""), lordizzazione, t("% lordizzazione"), f.v,
                    t(""));
        mul_buf_log(ctx_, campo, "&&", z.v, t(""), f.v, t(""), z.v, t(""));
        div_buf_log(ctx_, campo, "&&", z.v, t(""), cento.v, t(""), z.v, t(""));
        return z.dec();
    }
    // Adds `quota` (halved when both additional months are due) to the total to deduct.
    void detrai(int campo, Importo& totale, Dec quota, bool meta, const std::string& descrizione) {
        Importo q(quota);
        if (meta) {
            Importo due(Dec::daIntero(2));
            div_buf_log(ctx_, campo, "&&", q.v, t(""), due.v, t(""), q.v, t(""));
        }
        piu_dec_log(ctx_, campo, "&", totale.v, t(""), q.v, t(descrizione), totale.v, t(""));
    }

  private:
    LogCalcoliArg t(const std::string& s) { return testi_(s); }
    CalcoloBustaContext* ctx_;
    const char* anagrafica_;
    const char* p_;
    Testi testi_;
};

}  // namespace

void sbRateiDetrazioneProspettoMaternita(CalcoloBustaContext* ctx, const char* ditta,
                                         const char* anagrafica, const char* busta,
                                         char* altriDati) {
    (void)ditta;
    if (pds::lettera(anagrafica, di::DIP_MENSILITA_IMPORTO) == 'S') return;
    if (pds::lettera(anagrafica, di::DIP_TIPO_DIPENDENTE) == 'D' &&
        pds::lettera(anagrafica, di::DIP_TIPO_COLLABORATORE) == '1')
        return;
    if (pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0 ||
        pds::lettera(busta, bu::BU_MALATTIA) != 'S')
        return;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return;
    const int lunghezza = buste.lunghezzaRecord();
    std::vector<char> p(static_cast<std::size_t>(std::max(lunghezza, 2048)), '\0');
    const std::span<char> immagine(p.data(), static_cast<std::size_t>(lunghezza));
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    pds::setLettera(p.data(), pm::PM_TIPO, pds::lettera(busta, bu::BU_TIPO));
    pds::setIntero(p.data(), pm::PM_ANNO, anno);
    pds::setIntero(p.data(), pm::PM_DIPENDENTE, dipendente);
    pds::setIntero(p.data(), pm::PM_MESE, mese);
    pds::setLettera(p.data(), pm::PM_GENERE, 'M');
    pds::setIntero(p.data(), pm::PM_NUMERO, 0);
    const bool tredicesima = pds::lettera(anagrafica, di::DIP_TREDICESIMA) == 'S';
    const bool quattordicesima = pds::lettera(anagrafica, di::DIP_QUATTORDICESIMA) == 'S';
    Importo detrazione13, detrazione14;
    bool trovati = false;
    for (int rc = buste.leggiDaChiave(immagine); rc == 0; rc = buste.leggiSuccessivo(immagine)) {
        const char* s = p.data();
        if (pds::lettera(s, pm::PM_TIPO) != pds::lettera(busta, bu::BU_TIPO) ||
            pds::intero(s, pm::PM_ANNO) != anno ||
            pds::intero(s, pm::PM_DIPENDENTE) != dipendente || pds::intero(s, pm::PM_MESE) != mese)
            break;
        const char genere = pds::lettera(s, pm::PM_GENERE);
        if ((genere != 'M' && genere != 'N') || !pds::dec(s, pm::PM_IMPORTO_INTEGRAZIONE).zero())
            continue;
        Ratei ratei(ctx, anagrafica, s);
        const Dec base = pds::dec(s, pm::PM_RATEO_MENSILITA);
        Dec rateo13, rateo14;
        if (tredicesima && !base.zero())
            rateo13 = ratei.rateo(CAMPO_13, "Rateo 13^ prospetto c/Inps", "Rateo 13^",
                                  quattordicesima ? Dec::dividi(base, Dec::daIntero(2)) : base);
        if (quattordicesima && !base.zero())
            rateo14 = ratei.rateo(CAMPO_14, "Rateo 14^ prospetto c/Inps", "Rateo 14^",
                                  tredicesima ? Dec::dividi(base, Dec::daIntero(2)) : base);
        const Dec z13 = rateo13.zero()
                            ? Dec{}
                            : ratei.lordizza(CAMPO_13, rateo13, "Rateo 13^", rateo14, "Rateo 14^");
        const Dec z14 = rateo14.zero()
                            ? Dec{}
                            : ratei.lordizza(CAMPO_14, rateo14, "Rateo 14^", rateo13, "Rateo 13^");
        const std::string numero = std::to_string(pds::intero(s, pm::PM_NUMERO));
        const std::string tipo = genere == 'M' ? "malattia " : "maternit\xe0 ";
        const bool entrambi = !rateo13.zero() && !rateo14.zero();
        if (!rateo13.zero())
            ratei.detrai(CAMPO_13, detrazione13, z13, entrambi,
                         "Rateo 13^ in detrazione[Prospetto " + tipo + numero + "]");
        // A statement that covers only the 14th month deducts it whole, as a 13th alone is.
        if (!rateo14.zero())
            ratei.detrai(CAMPO_14, detrazione14, z14, entrambi,
                         "Rateo 14^ in detrazione[Prospetto " + tipo + numero + "]");
        trovati = trovati || !rateo13.zero() || !rateo14.zero();
    }
    if (!trovati) return;
    const int euro = valoriModulo().flagValuta != 0 ? 1 : 0;
    LogCalcoliArg d{};
    auto riporta = [&](int campo, int indice, Importo& totale, const char* descrizione) {
        char* destinazione = pds::posto(altriDati, pds::abuste::AB_DETRAZIONE_RATEI, indice);
        LogCalcoliArg vuoto{};
        piu_dec_log(ctx, campo, "", destinazione, fnLogArgTesto(&vuoto, ""), totale.v,
                    fnLogArgTesto(&d, descrizione), destinazione, fnLogArgTesto(&vuoto, ""));
        ArrotondLire_Euro_log(ctx, campo, "", destinazione, fnLogArgTesto(&vuoto, ""), 0, euro);
    };
    if (!detrazione13.dec().zero())
        riporta(CAMPO_13, 0, detrazione13,
                "Totale ratei 13^ mensilit\xe0 aggiuntiva in detrazione da prospetto");
    if (!detrazione14.dec().zero())
        riporta(CAMPO_14, 1, detrazione14,
                "Totale ratei 14^ mensilit\xe0 aggiuntiva in detrazione da prospetto");
}

}  // namespace kal::payslip
