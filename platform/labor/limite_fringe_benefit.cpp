#include "platform/labor/limite_fringe_benefit.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/base/testi.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/detrfam_membri.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::labor {

namespace {

namespace dp = pds::dipprec;
using core::Dec;

constexpr int PROSEGUI = 1;
constexpr int LUNGHEZZA_DETRAZ = 2048;
// The table code of the deduction table's yearly record.
constexpr int CODICE_DETRAZ = 'O';

// A previous employment kept out of the benefit totals: certification only, or a direct transfer.
bool rapportoEscluso(const char* r) {
    return pds::lettera(r, dp::DPR_SOLO_CERTIFICAZIONE) == 'S' ||
           pds::lettera(r, dp::DPR_PASSAGGIO_DIRETTO) == 'S';
}

// The earlier employer is another one: a tax code given that is not the company's.
bool altroSostituto(const TotaliBenefit& t, const char* rapporto) {
    const std::string_view codice = pds::testo(rapporto, dp::DPR_CODICE_FISCALE_DATORE);
    if (codice.find_first_not_of(" \0", 0, 2) == std::string_view::npos) return false;
    return codice != t.codiceFiscaleDitta;
}

// 1 when a dependent child (or a member in a child's place) is marked in any month of the year.
bool figliACarico(int anno, int dipendente) {
    namespace df = pds::detrfam;
    int handle = -1;
    std::vector<char> r(static_cast<std::size_t>(df::tracciato.lunghezza), 0);
    bool figli = false;
    while (!figli &&
           fnLeggiDetrfamSuccessivo("detrfam", &handle, anno, dipendente, r.data()) == 1) {
        const char parentela = pds::lettera(r.data(), df::DF_PARENTELA);
        if (parentela != 'P' && parentela != 'F') continue;
        for (int m = 0; m < df::DF_MESI.ripetizioni && !figli; ++m)
            figli = pds::lettera(r.data(), df::DF_MESI, m) != 'N';
    }
    if (handle >= 0) isam::isamcl(handle);
    return figli;
}

Dec positivo(Dec v) {
    return v < Dec{} ? Dec{} : v;
}

}  // namespace

int fnSommaBenefitRapportoPrecedenteControllo(char* rapporto, void* dati) {
    auto& t = *static_cast<TotaliBenefit*>(dati);
    if (rapportoEscluso(rapporto) || altroSostituto(t, rapporto)) return PROSEGUI;
    t.sx += pds::dec(rapporto, dp::DPR_BENEFIT_ESENTI);
    t.pe += pds::dec(rapporto, dp::DPR_BENEFIT_AZIENDA);
    t.sc += pds::dec(rapporto, dp::DPR_BENEFIT_TASSATI);
    return PROSEGUI;
}

int fnSommaBenefitRapportoPrecedente(char* rapporto, void* dati) {
    auto& t = *static_cast<TotaliBenefit*>(dati);
    if (rapportoEscluso(rapporto)) return PROSEGUI;
    const Dec a = pds::dec(rapporto, dp::DPR_BENEFIT_ESENTI);
    const Dec b = pds::dec(rapporto, dp::DPR_BENEFIT_AZIENDA);
    const Dec c = pds::dec(rapporto, dp::DPR_BENEFIT_TASSATI);
    // An employment that alone passed the limit has already been taxed in full.
    const bool oltre = a + b + c > t.limite;
    if (altroSostituto(t, rapporto)) {
        t.pe += a + b + c;
        if (oltre) t.db += a + b + c;
    } else {
        t.sx += a;
        t.pe += b;
        t.sc += c;
        if (oltre) {
            t.da += a;
            t.db += b;
            t.dc += c;
        }
    }
    return PROSEGUI;
}

Dec fnLimiteFringeBenefitAnno(int anno, char scelta, int dipendente) {
    const char* predefinito = anno == 2020 || anno == 2021 ? "516.46"
                              : anno == 2022               ? "3000.00"
                                                           : "258.23";
    Dec valore = *Dec::daTesto(predefinito);
    if (anno < 2023) return valore;
    std::vector<char> detraz(LUNGHEZZA_DETRAZ, 0);
    if (svc4::LeggiArchivioLire_Euro(anno, 0, CODICE_DETRAZ, "/usr/base/detraz", detraz.data(),
                                     0) <= 0)
        return valore;
    const bool conFigli = scelta == '2' || (scelta != '3' && figliACarico(anno, dipendente));
    const Dec tabella = pds::dec(detraz.data(), conFigli ? pds::detraz::DZ_LIMITE_BENEFIT_FIGLI
                                                         : pds::detraz::DZ_LIMITE_BENEFIT);
    return tabella.zero() ? valore : tabella;
}

EsitoBenefitAnno fnEsitoBenefitAnno(TotaliBenefit& t, Dec regolato) {
    const Dec soglia200 = Dec::daIntero(200);
    t.be = t.be > soglia200 ? t.be - soglia200 : Dec{};
    t.tx += t.bt;
    t.ex += t.sx;
    t.ex += t.be;
    EsitoBenefitAnno e;
    e.esentiAnno = t.ex;
    e.rapportiPrecedenti = t.pe;
    e.tassatiAnno = t.tx + t.sc;
    if (t.ex + t.pe + t.tx + t.sc > t.limite) {
        Dec ex = t.ex - t.da - t.co + t.sc - t.dc;
        if (regolato > Dec{}) ex -= regolato;
        e.conguaglio = positivo(ex);
        e.conguaglioAzienda = positivo(t.pe - t.db - t.az);
        return e;
    }
    const Dec tassati = t.tx + regolato;
    if (tassati <= Dec{}) return e;
    e.esito = EsitoBenefitAnno::Esito::Restituzione;
    e.restituzione = t.ng < Dec{} ? tassati + t.ng : tassati;
    return e;
}

std::string fnTestoLimiteBenefitSuperato(Dec limite) {
    char importo[16];
    std::snprintf(importo, sizeof importo, "%12s", limite.testo(2).c_str());
    base::FormatStr(importo, 5, 12, 2);
    std::string_view valore(importo);
    valore.remove_prefix(std::min(valore.find_first_not_of(' '), valore.size()));
    return "Con l'importo del benefit erogato in busta risulta superato il limite di " +
           std::string(valore) +
           " euro e pertanto i benefit erogati risultano assoggettabili a contribuzione "
           "previdenziale ed a ritenuta fiscale per l'intero importo erogato.Gli importi "
           "erogati nella presente busta verranno interamente assoggettati a ritenute "
           "fiscali e previdenziali. Gli importi precedentemente erogati e gli eventuali "
           "benefit erogati da altri sostituti verranno assoggettati in fase di "
           "conguaglio.";
}

}  // namespace kal::labor
