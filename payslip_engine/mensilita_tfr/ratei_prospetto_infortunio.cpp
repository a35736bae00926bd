#include "payslip_engine/mensilita_tfr/ratei_prospetto_infortunio.hpp"

#include <algorithm>
#include <deque>
#include <span>
#include <string>
#include <string_view>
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
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/tabina.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace inf = pds::infor;
using core::Dec;

constexpr int CAMPO_13 = 353;
constexpr int CAMPO_14 = 354;
constexpr int PERIODI = 5;

// A 7-byte work amount.
struct Importo {
    char v[7] = {};
    Importo() { Dec{}.salva(v, 7); }
    explicit Importo(Dec d) { d.salva(v, 7); }
    Dec dec() const { return Dec::carica(v, 7); }
};

// The steps of one statement with the descriptions they refer to, kept until the statement ends.
class Prospetto {
  public:
    Prospetto(CalcoloBustaContext* ctx, const char* p) : ctx_(ctx), p_(p) {}
    Prospetto(const Prospetto&) = delete;
    Prospetto& operator=(const Prospetto&) = delete;
    ~Prospetto() {
        for (const std::string& s : testi_)
            calclog::dimenticaTesto(s.c_str());
    }

    // One additional pay's accrual covered by the insurer: for each period with a percentage (two
    // fifths of it when the statement says so) the base at that percentage times the period's
    // indemnified days.
    Dec rateo(int campo, const char* etichetta, const char* risultato, Dec base) {
        Importo b(base), totale, appoggio, rateo;
        for (int k = 0; k < PERIODI; ++k) {
            Dec percentuale = pds::dec(p_, inf::IF_PERCENTUALE_PERIODO_EVENTO, k);
            if (percentuale.zero()) continue;
            if (pds::lettera(p_, inf::IF_DUE_QUINTI) == 'S')
                percentuale = Dec::dividi(percentuale * Dec::daIntero(2), Dec::daIntero(5));
            Importo pc(percentuale);
            perc_dec_log(ctx_, campo, "&&&&&&&&&&", b.v, t(etichetta), pc.v, t("%INAIL"),
                         appoggio.v, t(""));
            Importo giorni(Dec::daIntero(pds::intero(p_, inf::IF_GIORNI_INDENNIZZABILI, k)));
            mul_buf_log(ctx_, campo, "&&&&&&&&&&", giorni.v,
                        t("Giorni indennizzabili inail " + std::to_string(k + 1) + "^periodo"),
                        appoggio.v, t(""), appoggio.v, t(""));
            piu_dec_log(ctx_, campo, "&&&&&&&&&", totale.v, t(""), appoggio.v,
                        t(std::to_string(k + 1) + "^periodo"), totale.v, t(""));
        }
        piu_dec_log(ctx_, campo, "&&&&&&&&", rateo.v, t(""), totale.v, t(""), rateo.v,
                    t(risultato));
        return rateo.dec();
    }

    // The covered accruals brought back from the grossed-up level: both accruals times the
    // coefficient, less what the integration and the holiday integration leave uncovered of the
    // grossed-up indemnity (not below zero), times 100 over the coefficient, over 100.
    Dec detrazione(int campo, Dec primo, const char* etichettaPrimo, Dec secondo,
                   const char* etichettaSecondo) {
        Importo a(primo), x;
        movebyte_log(ctx_, campo, "&&&&&&&", x.v, t(""), a.v, t(etichettaPrimo), 7);
        if (!secondo.zero()) {
            Importo b(secondo);
            piu_dec_log(ctx_, campo, "&&&&&&&", x.v, t(""), b.v, t(etichettaSecondo), x.v, t(""));
        }
        const char* lordizzazione = pds::posto(p_, inf::IF_PERCENTUALE_LORDIZZAZIONE);
        mul_buf_log(ctx_, campo, "&&&&&&&", x.v, t(""), lordizzazione, t("% lordizzazione"), x.v,
                    t(""));
        Importo coefficiente;
        movebyte_log(ctx_, campo, "&&&&&&", coefficiente.v, t("Coefficiente di lordizzazione"), x.v,
                     t(""), 7);
        piu_dec_log(ctx_, campo, "&&&&&", x.v, t(""), pds::posto(p_, inf::IF_TOTALE_INTEGRAZIONE),
                    t("Totale integrazione"), x.v, t(""));
        piu_dec_log(ctx_, campo, "&&&&&", x.v, t(""),
                    pds::posto(p_, inf::IF_FESTIVITA_INTEGRAZIONE), t("Festivit\xe0 integrazione"),
                    x.v, t(""));
        meno_dec_log(ctx_, campo, "&&&&&", x.v, t(""), pds::posto(p_, inf::IF_INDENNITA_LORDIZZATA),
                     t("Tot.ind. c/Inail lordizzata"), x.v, t(""));
        if (x.dec() < Dec{})
            cfinit_log(ctx_, campo, "&&&&&", x.v, t("Azzerato perch\xe8 negativo"), 7, 5);
        Importo indennita, rx, f, cento(Dec::daIntero(100));
        movebyte_log(ctx_, campo, "&&&&", indennita.v, t("Totale indennit\xe0/INAIL"), x.v, t(""),
                     7);
        meno_dec_log(ctx_, campo, "&&&", coefficiente.v, t("Coefficiente di lordizzazione"),
                     indennita.v, t("Totale indennit\xe0/INAIL"), rx.v,
                     t("Ratei X (Coefficiente di lordizzazione)"));
        div_buf_log(ctx_, campo, "&&&", cento.v, t(""), lordizzazione, t("% lordizzazione"), f.v,
                    t(""));
        mul_buf_log(ctx_, campo, "&&", rx.v, t(""), f.v, t(""), rx.v, t(""));
        div_buf_log(ctx_, campo, "&&", rx.v, t(""), cento.v, t(""), rx.v, t(""));
        return rx.dec();
    }

    // Adds `quota` (halved when both pays are covered) to the total to deduct.
    void detrai(int campo, Importo& totale, Dec quota, bool meta, const std::string& descrizione,
                bool arrotonda) {
        Importo q(quota);
        if (meta) {
            Importo due(Dec::daIntero(2));
            div_buf_log(ctx_, campo, "&&", q.v, t(""), due.v, t(""), q.v, t(""));
        }
        piu_dec_log(ctx_, campo, "&", totale.v, t(""), q.v, t(descrizione), totale.v, t(""));
        if (arrotonda)
            ArrotondLire_Euro_log(ctx_, campo, "&", totale.v, t(""), 0,
                                  valoriModulo().flagValuta != 0 ? 1 : 0);
    }

  private:
    LogCalcoliArg t(const std::string& s) {
        testi_.push_back(s);
        LogCalcoliArg d{};
        return fnLogArgTesto(&d, testi_.back().c_str());
    }
    CalcoloBustaContext* ctx_;
    const char* p_;
    std::deque<std::string> testi_;  // keeps every text where it is while the steps refer to it
};

// The employee's injury table asks for the accruals to be deducted.
bool tabellaConDetrazione(const char* anagrafica) {
    const int tabella = pds::intero(anagrafica, di::DIP_TABELLA_INFORTUNI);
    if (tabella <= 0) return false;
    char r[DIMENSIONE_RECORD] = {};
    return labor::svc4::LeggiArchivioLire_Euro(tabella, 0, '1', "/usr/pag/base/tabina", r, 0) ==
               1 &&
           pds::lettera(r, pds::tabina::TI_MENSILITA_IN_DETRAZIONE) == 'S';
}

}  // namespace

void sbRateiProspettiInfortunio(CalcoloBustaContext* ctx, const char* /*ditta*/,
                                const char* anagrafica, const char* busta, char* altriDati) {
    if (pds::lettera(anagrafica, di::DIP_MENSILITA_IMPORTO) == 'S') return;
    if (pds::lettera(anagrafica, di::DIP_TIPO_DIPENDENTE) == 'D' &&
        pds::lettera(anagrafica, di::DIP_TIPO_COLLABORATORE) == '1')
        return;
    if (!tabellaConDetrazione(anagrafica)) return;
    if (pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0 ||
        pds::lettera(busta, bu::BU_INFORTUNIO) != 'S')
        return;
    isam::ArchivioAperto infor("infor", 'r', 'm');
    if (!infor) return;
    const int lunghezza = infor.lunghezzaRecord();
    std::vector<char> p(static_cast<std::size_t>(std::max(lunghezza, DIMENSIONE_RECORD)), '\0');
    const std::span<char> immagine(p.data(), static_cast<std::size_t>(lunghezza));
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int selettore1 = pds::intero(busta, bu::BU_CENTRO_COSTO);
    const int selettore2 = pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO);
    pds::setLettera(p.data(), inf::IF_TIPO, 'B');
    pds::setIntero(p.data(), inf::IF_ANNO, anno);
    pds::setIntero(p.data(), inf::IF_DIPENDENTE, dipendente);
    pds::setIntero(p.data(), inf::IF_MESE, mese);
    pds::setLettera(p.data(), inf::IF_GENERE, 'I');
    pds::setIntero(p.data(), inf::IF_NUMERO, 0);
    pds::setIntero(p.data(), inf::IF_CENTRO_COSTO, selettore1);
    pds::setIntero(p.data(), inf::IF_SOTTOCENTRO_COSTO, selettore2);
    const bool tredicesima = pds::lettera(anagrafica, di::DIP_TREDICESIMA) == 'S';
    const bool quattordicesima = pds::lettera(anagrafica, di::DIP_QUATTORDICESIMA) == 'S';
    Importo totale13, totale14;
    for (int rc = infor.leggiDaChiave(immagine); rc == 0; rc = infor.leggiSuccessivo(immagine)) {
        const char* s = p.data();
        if (pds::lettera(s, inf::IF_TIPO) != 'B' || pds::intero(s, inf::IF_ANNO) != anno ||
            pds::intero(s, inf::IF_DIPENDENTE) != dipendente ||
            pds::intero(s, inf::IF_MESE) != mese || pds::lettera(s, inf::IF_GENERE) != 'I')
            break;
        if (pds::intero(s, inf::IF_CENTRO_COSTO) != selettore1 ||
            pds::intero(s, inf::IF_SOTTOCENTRO_COSTO) != selettore2 ||
            std::string_view(pds::posto(s, inf::IF_BUSTA_COLLEGATA), 10) !=
                std::string_view(busta, 10) ||
            !pds::dec(s, inf::IF_IMPORTO).zero() ||
            pds::dec(s, inf::IF_INDENNITA_LORDIZZATA) <=
                pds::dec(s, inf::IF_TOTALE_INTEGRAZIONE) +
                    pds::dec(s, inf::IF_FESTIVITA_INTEGRAZIONE))
            continue;
        Prospetto prospetto(ctx, s);
        const Dec base = pds::dec(s, inf::IF_RATEO_MENSILITA);
        Dec rateo13, rateo14;
        if (tredicesima && !base.zero())
            rateo13 = prospetto.rateo(CAMPO_13, "Rateo 13^ prospetto c/Inail", "Rateo 13^",
                                      quattordicesima ? Dec::dividi(base, Dec::daIntero(2)) : base);
        if (quattordicesima && !base.zero())
            rateo14 = prospetto.rateo(CAMPO_14, "Rateo 14^ prospetto c/Inail", "Rateo 14^",
                                      tredicesima ? Dec::dividi(base, Dec::daIntero(2)) : base);
        // Without a 13th accrual the statement deducts nothing, whatever the 14th.
        if (rateo13.zero()) continue;
        const Dec x13 = prospetto.detrazione(CAMPO_13, rateo13, "Rateo 13^", rateo14, "Rateo 14^");
        const std::string numero = std::to_string(pds::intero(s, inf::IF_NUMERO));
        if (rateo14.zero()) {
            prospetto.detrai(CAMPO_13, totale13, x13, false,
                             "Rateo 13^ in detrazione[Prospetto infortunio " + numero + "]", true);
            continue;
        }
        const Dec x14 = prospetto.detrazione(CAMPO_14, rateo14, "Rateo 14^", rateo13, "Rateo 13^");
        prospetto.detrai(CAMPO_13, totale13, x13, true,
                         "Rateo 13^ in detrazione[Prospetto infortunio " + numero + "]", false);
        prospetto.detrai(CAMPO_14, totale14, x14, true,
                         "Rateo 14^ in detrazione[Prospetto infortunio " + numero + "]", false);
    }
    if (totale13.dec().zero()) return;
    const int euro = valoriModulo().flagValuta != 0 ? 1 : 0;
    auto riporta = [&](int campo, int indice, Importo& totale, const char* descrizione) {
        char* destinazione = pds::posto(altriDati, pds::abuste::AB_DETRAZIONE_RATEI, indice);
        LogCalcoliArg vuoto{}, d{};
        piu_dec_log(ctx, campo, "", destinazione, fnLogArgTesto(&vuoto, ""), totale.v,
                    fnLogArgTesto(&d, descrizione), destinazione, fnLogArgTesto(&vuoto, ""));
        ArrotondLire_Euro_log(ctx, campo, "", destinazione, fnLogArgTesto(&vuoto, ""), 0, euro);
    };
    riporta(CAMPO_13, 0, totale13,
            "Totale ratei 13^ mensilit\xe0 aggiuntiva in detrazione da prospetto");
    if (!totale14.dec().zero())
        riporta(CAMPO_14, 1, totale14,
                "Totale ratei 14^ mensilit\xe0 aggiuntiva in detrazione da prospetto");
}

}  // namespace kal::payslip
