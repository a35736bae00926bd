#pragma once
// The accounting deadlines and effects of one company (`cUniBusCNTSCA`), archive
// "Cont/<company>/CNTSCA": receivable and payable instalments, bank receipts and bills, their
// position, bank and subject data, and their links. The class reads one deadline by number and
// progressive, positions on any of its keys and writes the defaults of a new deadline.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi {

class cUniBusCNTSCA : public IUniBusArchivio {
  public:
    cUniBusCNTSCA();

    // The deadline `numero`/`progressivo` by key 0. Opens the archive when it is closed (and
    // closes it again unless the class keeps its archives open); an open archive is read by key
    // 0 and left on its own key. The read's result, -1 when the archive does not open.
    int ReadScadenza(int32_t numero, int32_t progressivo, bool bloccato = false,
                     bool riposiziona = false);

    // The keys: with `filtro` the upper bounds of a load into the filter record, else the key
    // or the lower end into the record. Dates are day numbers; coded fields take their stored
    // codes.
    void SetKey0(int32_t numero, int32_t progressivo, bool filtro = false);
    void SetKey1(const std::string& tipoConto, int32_t gruppo, int32_t conto, int32_t sottoconto,
                 int32_t anno, const std::string& tipoParcella, const std::string& sezionale,
                 int32_t numeroParcella, int32_t dataScadenza, int32_t numero, int32_t progressivo,
                 bool filtro = false);
    void SetKey2(const std::string& tipoConto, int32_t gruppo, int32_t conto, int32_t sottoconto,
                 int32_t dataScadenza, int32_t numero, int32_t progressivo, bool filtro = false);
    void SetKey3(const std::string& attivaPassiva, const std::string& chiusa,
                 const std::string& tipoConto, int32_t dataScadenza, int32_t gruppo, int32_t conto,
                 int32_t sottoconto, int32_t numero, int32_t progressivo, bool filtro = false);
    // Key 4 with the open position ("A") for the key, the highest code ("z") for the bounds.
    void SetKey4(const std::string& attivaPassiva, const std::string& chiusa,
                 const std::string& tipoConto, int32_t gruppo, int32_t conto, int32_t sottoconto,
                 int32_t dataScadenza, int32_t numero, int32_t progressivo, bool filtro = false);
    void SetKey4N(const std::string& attivaPassiva, const std::string& chiusa,
                  const std::string& tipoConto, int32_t gruppo, int32_t conto, int32_t sottoconto,
                  const std::string& posizione, int32_t dataScadenza, int32_t numero,
                  int32_t progressivo, bool filtro = false);
    void SetKey5(const std::string& attivaPassiva, const std::string& chiusa, int32_t dataScadenza,
                 int32_t numero, int32_t progressivo, bool filtro = false);
    void SetKey6(int32_t dataDistinta, int32_t numeroDistinta, int32_t dataScadenza,
                 int32_t numeroEffetto, int32_t numero, int32_t progressivo, bool filtro = false);
    void SetKey7(const std::string& attivaPassiva, int32_t annoEffetto, int32_t tipoPagamento,
                 int32_t numeroEffetto, int32_t numero, int32_t progressivo, bool filtro = false);
    void SetKey8(int32_t legame, int32_t dataScadenza, int32_t numero, int32_t progressivo,
                 bool filtro = false);
    void SetKey9(const std::string& attivaPassiva, const std::string& chiusa,
                 const std::string& posizione, int32_t dataScadenza, int32_t numero,
                 int32_t progressivo, bool filtro = false);
    void SetKey11(const std::string& tipoConto, int32_t gruppo, int32_t conto, int32_t sottoconto,
                  const std::string& chiusa, int32_t dataDocumento,
                  const std::string& numeroDocumento, const std::string& attivita, int32_t filiale,
                  int32_t dataScadenza, int32_t numero, int32_t progressivo, bool filtro = false);
    void SetKey12(int32_t dataDocumento, const std::string& attivitaFatturazione,
                  int32_t filialeFatturazione, int32_t cNumFatturazione,
                  const std::string& prefissoNumeroDocumento, int32_t numero, int32_t progressivo,
                  bool filtro = false);

    // The next free numbers: the highest in use plus one, read in the order of a key; nothing is
    // reserved. 1 when none is in use, -1 on failure (recorded), -2 when the highest in use is
    // the last number but one of the 32-bit range. The archive is left as found (an archive
    // opened here stays open when the class keeps its archives open).
    // The deadline number over the company's archive.
    int32_t GetNextNumero();
    // The next instalment of deadline `numero` (no -2).
    int32_t GetNextProgressivo(int32_t numero);
    // The link that ties together deadlines generated together.
    int32_t GetNextLegame();
    // The effect number of one side, effect year and payment type (`enScadenzaAttivaPassiva`,
    // `enTipoPagamento`).
    int32_t GetNextNumeroEffetto(int32_t attivaPassiva, int32_t annoEffetto, int32_t tipoPagamento);

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
    // Receivable, open, not printed, not posted, not grouped, not in a RiBa or RID file.
    void scriviDefault() override;

  private:
    // The numbering frame: the archive on key `chiave` for `cerca`, the member's texts in the
    // trail on failure.
    int32_t numera(const std::string& testoMembro, int chiave,
                   const std::function<int32_t()>& cerca);
    // The number after `n`, -2 when none is left.
    static int32_t successivo(int32_t n);
    // The highest value of field `indice` in key `chiave` order, as the next number.
    int32_t ultimoPiuUno(const std::string& testoMembro, int indice);
};

}  // namespace kal::archivi
