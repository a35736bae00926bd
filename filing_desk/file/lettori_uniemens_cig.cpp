// The pay data of the UniEmens-CIG flow: each pay-data record takes the weeks and event totals of
// its UniEmens-CIG elements, and, when they were filed under another month than the worker's own,
// the figures of his pay data of that month.
#include <fmt/format.h>

#include <string>

#include "filing_desk/core/routine_motore.hpp"
#include "filing_desk/file/lettori_dati_retributivi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"

namespace kal::desk {

namespace {

namespace ur = pds::unicig_r;

constexpr int SETTIMANE = 6;
constexpr int CODICI_SETTIMANA = 19;
constexpr int TOTALI_EVENTO = 19;
constexpr std::size_t LUNGHEZZA_CODICE = 3;

std::string valoreDi(const toolbox::AISRecord& r, std::string_view campo) {
    const auto* c = r.Campo(campo);
    return c != nullptr ? c->Valore() : std::string();
}

long interoDi(const toolbox::AISRecord& r, std::string_view campo) {
    const auto* c = r.Campo(campo);
    return c != nullptr ? c->Intero() : 0;
}

void scrivi(toolbox::AISRecord& r, std::string_view campo, std::string_view valore) {
    if (auto* c = r.Campo(campo); c != nullptr) c->ImpostaValore(valore);
}

void scriviIntero(toolbox::AISRecord& r, std::string_view campo, long valore) {
    if (auto* c = r.Campo(campo); c != nullptr) c->ImpostaIntero(valore);
}

// The weeks and event totals of a merged element into the pay-data working record.
void sbSettimaneElementoInDatiRetributivi(const char* elemento, toolbox::AISRecord& paga) {
    for (int n = 1; n <= SETTIMANE; ++n) {
        scriviIntero(paga, fmt::format("TRPROSET{}", n),
                     pds::intero(elemento, ur::UR_SETTIMANA_NUMERO, n - 1));
        scrivi(paga, fmt::format("TRTIPCOP{}", n),
               pds::testo(elemento, ur::UR_SETTIMANA_TIPO, n - 1));
        const std::string_view codici = pds::testo(elemento, ur::UR_SETTIMANA_EVENTI, n - 1);
        for (int m = 1; m <= CODICI_SETTIMANA; ++m) {
            const std::size_t inizio = static_cast<std::size_t>(m - 1) * LUNGHEZZA_CODICE;
            scrivi(paga, fmt::format("TRCODEVE{}_{}", n, m),
                   inizio < codici.size() ? codici.substr(inizio, LUNGHEZZA_CODICE)
                                          : std::string_view());
        }
    }
    for (int m = 1; m <= TOTALI_EVENTO; ++m) {
        scrivi(paga, fmt::format("TRACCEVE{}", m),
               pds::testo(elemento, ur::UR_EVENTO_CODICE, m - 1));
        if (auto* c = paga.Campo(fmt::format("TRACCDIF{}", m)); c != nullptr)
            c->ImpostaDecimale(pds::dec(elemento, ur::UR_EVENTO_IMPORTO, m - 1));
        scriviIntero(paga, fmt::format("TRACCSET{}", m),
                     pds::intero(elemento, ur::UR_EVENTO_NUMERO, m - 1));
    }
}

}  // namespace

bool LettoriDatiRetributivi::fnUnisciSettimaneUniemensCig() {
    const auto unisci = routineMotore().UniemensCig_fnMergeSettimaneW32;
    auto* paga = s_.motore.RecordMappa(5);
    if (unisci == nullptr || paga == nullptr || !s_.recTeleR) return false;
    const toolbox::AISRecord& tr = *s_.recTeleR;
    std::string elemento(static_cast<std::size_t>(ur::tracciato.lunghezza), '\0');
    const auto prova = [&](const char* tipo, long anno, long mese) {
        auto e = recordVuoto(37);
        if (e == nullptr) return false;
        scrivi(*e, "UR_TIPO", tipo);
        scriviIntero(*e, "UR_ANNO", anno);
        scriviIntero(*e, "UR_MESE", mese);
        scrivi(*e, "UR_POSIZIONE", valoreDi(tr, "TRMATRINPS"));
        scrivi(*e, "UR_LAVORATORE", valoreDi(tr, "TRCFDIP"));
        scriviIntero(*e, "UR_PROGRESSIVO", interoDi(tr, "TRNUMELE"));
        scriviIntero(*e, "UR_PROGRESSIVO_2", interoDi(tr, "TRDATRET"));
        scriviIntero(*e, "UR_PROGRESSIVO_3", 0);
        elemento = e->Buffer();
        elemento.resize(static_cast<std::size_t>(ur::tracciato.lunghezza), '\0');
        return unisci(static_cast<int32_t>(s_.azienda), elemento.data()) > 0;
    };
    long anno = interoDi(tr, "TRANNO");
    long mese = interoDi(tr, "TRMESE");
    bool unito = prova("UC", anno, mese);
    if (!unito) {
        // The elements of the month after the pay data's.
        if (++mese > 12) {
            mese = 1;
            ++anno;
        }
        unito = prova("UP", anno, mese);
    }
    if (!unito) return false;
    if (auto* r37 = s_.motore.RecordMappa(37); r37 != nullptr) {
        r37->Svuota();
        r37->ImpostaBuffer(elemento);
    }
    sbSettimaneElementoInDatiRetributivi(elemento.data(), *paga);
    return true;
}

bool LettoriDatiRetributivi::fnCopiaDatiMesePrecedenteCig(long numero, long anno, long mese) {
    if (tipoLavoratore() != 'D' || !s_.recTeleR || !s_.recMtele) return false;
    auto* paga = s_.motore.RecordMappa(5);
    auto& rp = recordProprio(m_oRecTeleRMP, 5, *s_.recTeleR);
    rp.Svuota();
    scrivi(rp, "TRTR_PER", "RP");
    scriviIntero(rp, "TRANNO", anno);
    scriviIntero(rp, "TRMESE", mese);
    scrivi(rp, "TRMATRINPS", valoreDi(*s_.recMtele, "MTMATRINPS"));
    scrivi(rp, "TRCFDIP", valoreDi(*s_.recMtele, "MTCFDIP"));
    scriviIntero(rp, "TRNUMELE", interoDi(*s_.recMtele, "MTNUMELE"));
    scriviIntero(rp, "TRDATRET", numero);
    scriviIntero(rp, "TRPROREC", 0);
    if (rp.Refresh() != 0) return false;
    if (paga != nullptr)
        for (const char* campo :
             {"TRRTIPLAV", "TRRRETRTEOR", "TRRORELAV", "TRRGGRETR", "TRRSETTUTI", "TRRGIORUTI"})
            if (auto* d = paga->Campo(campo); d != nullptr && rp.Campo(campo) != nullptr) {
                if (d->Tipo() == static_cast<int>(toolbox::TipoRecordField::Decimale))
                    d->ImpostaDecimale(rp.Campo(campo)->Decimale());
                else
                    d->ImpostaValore(rp.Campo(campo)->Valore());
            }
    return true;
}

void LettoriDatiRetributivi::sbCompletaDatiRetributiviUniemensCig(long numero) {
    fnUnisciSettimaneUniemensCig();
    if (s_.uniemensCigAnno == nullptr || s_.uniemensCigMese == nullptr || !s_.recMtele) return;
    if (interoDi(*s_.recMtele, "MTANNO") != *s_.uniemensCigAnno ||
        interoDi(*s_.recMtele, "MTMESE") != *s_.uniemensCigMese)
        fnCopiaDatiMesePrecedenteCig(numero, *s_.uniemensCigAnno, *s_.uniemensCigMese);
}

}  // namespace kal::desk
