<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BluetoothCommunicator</name>
    <message>
        <source>The Bluetooth module did not answer in time.</source>
        <translation>Модуль Bluetooth не ответил вовремя.</translation>
    </message>
    <message>
        <source>The Bluetooth dongle refused every data write to the module.</source>
        <translation>Bluetooth-адаптер отклонил все попытки передать данные модулю.</translation>
    </message>
    <message>
        <source>The Bluetooth dongle refused to connect to the module.</source>
        <translation>Bluetooth-адаптер отказался подключиться к модулю.</translation>
    </message>
</context>
<context>
    <name>BluetoothModule</name>
    <message>
        <source>Scan for Vosk BMS devices</source>
        <translation>Поиск устройств Vosk BMS</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>BMS S/N</source>
        <translation>S/N BMS</translation>
    </message>
    <message>
        <source>Bluetooth module</source>
        <translation>Модуль Bluetooth</translation>
    </message>
    <message>
        <source>A firmware update is running.
Bluetooth can be turned on once it has finished.</source>
        <translation>Выполняется обновление прошивки.
Bluetooth можно включить после его завершения.</translation>
    </message>
    <message>
        <source>Could not connect to the Bluetooth module.
%1</source>
        <translation>Не удалось подключиться к модулю Bluetooth.
%1</translation>
    </message>
    <message>
        <source>Check if Bluetooth Dongle is connected to USB port
and/or its drivers are properly installed.</source>
        <translation>Проверьте, подключён ли Bluetooth-адаптер к порту USB
и/или правильно ли установлены его драйверы.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>Показать PIN</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>PIN-код:</translation>
    </message>
    <message>
        <source>Lock device</source>
        <translation>Заблокировать устройство</translation>
    </message>
    <message>
        <source>Reset device</source>
        <translation>Сбросить устройство</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Device security</source>
        <translation>Безопасность устройства</translation>
    </message>
    <message>
        <source>Device is currently locked.
All configurations are disabled.
Unlocking procedure can be found in the reference manual.</source>
        <translation>Устройство заблокировано.
Все настройки недоступны.
Порядок разблокировки описан в справочном руководстве.</translation>
    </message>
    <message>
        <source>Voks BMS Bluetooth module will be set with the provided PIN code.
Press &apos;Ok&apos; to proceed.</source>
        <translation>Модулю Bluetooth Vosk BMS будет назначен указанный PIN-код.
Нажмите &apos;Ok&apos;, чтобы продолжить.</translation>
    </message>
    <message>
        <source>PIN must be %1 digits long.</source>
        <translation>PIN должен состоять из %1 цифр.</translation>
    </message>
    <message>
        <source>Bluetooth module passkey</source>
        <translation>Ключ доступа модуля Bluetooth</translation>
    </message>
    <message>
        <source>PIN must be %1 digits long</source>
        <translation>PIN должен состоять из %1 цифр</translation>
    </message>
</context>
<context>
    <name>ConfigPage</name>
    <message>
        <source>Sets the temperature threshold above which BMS enables&lt;br&gt;fan output (if PF13 function enabled and assigned), regardless of battery climate control.</source>
        <translation>Порог температуры, выше которого BMS включает&lt;br&gt;выход вентилятора (если функция PF13 включена и назначена), независимо от климат-контроля батареи.</translation>
    </message>
    <message>
        <source>Sets the minimum allowed charging temperature in degrees of Celcius of cell modules.  If the minimum cell temperature&lt;br&gt;is below this value and charger is connected then BMS starts with pre-heating stage which enables heater output pin&lt;br&gt;Pin Function 5 (PF5) (if enabled) that is controlling external heater which should be heating up the cells until they&lt;br&gt;reach this minimum temperature. As most of Lithium chemistry cells are sensitive to charging in low temperatures,&lt;br&gt;charging should be done in above-zero temperatures. To be on the safe side, set a value of, say, 2°C, to give it a little&lt;br&gt;margin of error. VOSK BMS will turn on the battery heater (if one exists and controlled via PF5) and wait until cell&lt;br&gt;temperatures reaches the value set, before charging the pack. To disable pre-heating and charge delay, enter a value of -100°C.</source>
        <translation>Минимально допустимая температура заряда модулей элементов в градусах Цельсия. Если минимальная температура элементов&lt;br&gt;ниже этого значения и подключено зарядное устройство, BMS начинает со стадии предварительного нагрева и включает выход нагревателя&lt;br&gt;функции вывода 5 (PF5) (если включена), управляющий внешним нагревателем, который греет элементы, пока они&lt;br&gt;не достигнут этой минимальной температуры. Большинство литиевых элементов чувствительны к заряду при низких температурах,&lt;br&gt;поэтому заряжать следует при температуре выше нуля. Для надёжности задайте, например, 2 °C, чтобы иметь небольшой&lt;br&gt;запас. VOSK BMS включит нагреватель батареи (если он есть и управляется через PF5) и дождётся, пока температура элементов&lt;br&gt;достигнет заданного значения, и только затем начнёт заряд. Чтобы отключить предварительный нагрев и задержку заряда, введите -100 °C.</translation>
    </message>
    <message>
        <source>Enable or disable battery climate control. If enabled, PF5 and PF13 pins will be&lt;br&gt; used to enable either heater or fan, depending on the average temperature of the cells.</source>
        <translation>Включение или отключение климат-контроля батареи. Если включён, выводы PF5 и PF13&lt;br&gt; включают нагреватель или вентилятор в зависимости от средней температуры элементов.</translation>
    </message>
    <message>
        <source>Battery climate control temperature when not charging.</source>
        <translation>Температура климат-контроля батареи вне заряда.</translation>
    </message>
    <message>
        <source>Battery climate control temperature when charging.</source>
        <translation>Температура климат-контроля батареи во время заряда.</translation>
    </message>
    <message>
        <source>Minimum value of SOC, below which battery climate is no longer controlled to prevent deep discharge.</source>
        <translation>Минимальная SOC, ниже которой климат-контроль батареи прекращается во избежание глубокого разряда.</translation>
    </message>
    <message>
        <source>Lower temperature limit of the Brenq climate control algorithm.</source>
        <translation>Нижний предел температуры алгоритма климат-контроля Brenq.</translation>
    </message>
    <message>
        <source>Upper temperature limit of the Brenq climate control algorithm.</source>
        <translation>Верхний предел температуры алгоритма климат-контроля Brenq.</translation>
    </message>
    <message>
        <source>Sets the current value drawn by heater, which is compensated as Brenq&lt;br&gt;climate control algorithm increases the amount of charger current by this&lt;br&gt;value.</source>
        <translation>Ток, потребляемый нагревателем; алгоритм климат-контроля Brenq&lt;br&gt;компенсирует его, увеличивая ток зарядного устройства на это&lt;br&gt;значение.</translation>
    </message>
    <message>
        <source>If enabled, battery contactor can be disconnected over CAN message (see Vosk BMS CAN documentation)</source>
        <translation>Если включено, контактор батареи можно разомкнуть сообщением CAN (см. документацию Vosk BMS по CAN)</translation>
    </message>
    <message>
        <source>Enable or disable AC presence cutoff. If enabled, battery contactor (PF12 pin) will be&lt;br&gt;disconnected when charger is connected.</source>
        <translation>Включение или отключение размыкания при наличии сети AC. Если включено, контактор батареи (вывод PF12)&lt;br&gt;размыкается при подключении зарядного устройства.</translation>
    </message>
    <message>
        <source>If this function is enabled, when charger of any type is connected&lt;br&gt;and there is no cell communication due to deep cell discharge,&lt;br&gt;charging will be enabled to try to restore cell communication.&lt;br&gt;If CAN charger (or any other type of fully controlled charger) &lt;br&gt;is used, the current is set to Pre-charge Current.</source>
        <translation>Если функция включена, при подключении зарядного устройства любого типа&lt;br&gt;и отсутствии связи с элементами из-за их глубокого разряда&lt;br&gt;заряд разрешается, чтобы попытаться восстановить связь с элементами.&lt;br&gt;Если используется зарядное устройство CAN (или другое полностью управляемое ЗУ),&lt;br&gt;ток устанавливается равным току предзаряда.</translation>
    </message>
    <message>
        <source>&quot;PF24 DC/DC Control Output&quot; pin is deactivated if minimum cell voltage falls below one of the thresholds,&lt;br&gt;and is activated again if the minimum cell voltage rises more than 0.10V above this threshold, but not&lt;br&gt;sooner than 10 seconds before it was deactivated. &quot;Active State Threshold&quot; is used when the Ignition input&lt;br&gt;is in logic high state or when charger is connected, otherwise &quot;Passive State Threshold&quot; is used. This&lt;br&gt;functionality is intended for controlling a DC/DC converter that powers the BMS from the same battery pack&lt;br&gt;that it monitors when an external power supply is not available.</source>
        <translation>Вывод &quot;PF24 Выход управления DC/DC&quot; отключается, если минимальное напряжение элемента падает ниже одного из порогов,&lt;br&gt;и включается снова, если минимальное напряжение элемента поднимается более чем на 0,10 V выше этого порога, но не&lt;br&gt;раньше чем через 10 секунд после отключения. &quot;Порог в активном режиме&quot; действует, когда вход зажигания&lt;br&gt;в состоянии логической 1 или подключено зарядное устройство, иначе действует &quot;Порог в пассивном режиме&quot;. Эта&lt;br&gt;функция предназначена для управления преобразователем DC/DC, питающим BMS от той же батареи,&lt;br&gt;которую она контролирует, если внешнего источника питания нет.</translation>
    </message>
    <message>
        <source>Number of Overall Cells:</source>
        <translation>Общее число элементов:</translation>
    </message>
    <message>
        <source>Total number of cells in the battery pack (if the battery pack consists of several cell strings&lt;br&gt;connected in parallel using Vosk CAN Cell Group Modules, this parameter needs to be equal to the&lt;br&gt;sum of number of cells in each string). This setting allows BMS to verify if the detected number&lt;br&gt;of cells is correct.</source>
        <translation>Общее число элементов в батарее (если батарея состоит из нескольких параллельных ветвей элементов,&lt;br&gt;подключённых через модули групп элементов Vosk CAN, параметр должен быть равен&lt;br&gt;сумме числа элементов всех ветвей). По нему BMS проверяет, верно ли обнаруженное число&lt;br&gt;элементов.</translation>
    </message>
    <message>
        <source>Number of Cells Strings:</source>
        <translation>Число ветвей элементов:</translation>
    </message>
    <message>
        <source>Number of parallel cell strings</source>
        <translation>Число параллельных ветвей элементов</translation>
    </message>
    <message>
        <source>Maximum Balancing Current:</source>
        <translation>Макс. ток балансировки:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Sets the maximum balancing current of cell modules. If cell modules are heating too much during balancing cycle, this&lt;br&gt;parameter should be reduced</source>
        <translation>Максимальный ток балансировки модулей элементов. Если модули элементов сильно нагреваются при балансировке, этот&lt;br&gt;параметр следует уменьшить</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Ёмкость:</translation>
    </message>
    <message>
        <source>Ah</source>
        <translation>Ah</translation>
    </message>
    <message>
        <source>Battery pack capacity in Ah. If the battery pack consists of several parallel strings of cells (using Vosk CAN Cell&lt;br&gt;Group Modules), capacity of a single string should be multiplied by the number of strings to obtain value of this&lt;br&gt;parameter.</source>
        <translation>Ёмкость батареи в Ah. Если батарея состоит из нескольких параллельных ветвей элементов (с модулями групп элементов&lt;br&gt;Vosk CAN), ёмкость одной ветви умножается на число ветвей, что и даёт значение этого&lt;br&gt;параметра.</translation>
    </message>
    <message>
        <source>Fan On Temperature:</source>
        <translation>Температура включения вентилятора:</translation>
    </message>
    <message>
        <source>Minimum Charging Temperature:</source>
        <translation>Мин. температура заряда:</translation>
    </message>
    <message>
        <source>Enable:</source>
        <translation>Включить:</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Normal Temperature:</source>
        <translation>Обычная температура:</translation>
    </message>
    <message>
        <source>Charging Temperature:</source>
        <translation>Температура при заряде:</translation>
    </message>
    <message>
        <source>Minimum SOC:</source>
        <translation>Мин. SOC:</translation>
    </message>
    <message>
        <source>Max duration
when not charging:</source>
        <translation>Макс. длительность
вне заряда:</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>If the charger is not connected, the climate will be no longer be controlled after this period of time.&lt;br&gt;This functionality can be disabled by setting this parameter to 0.</source>
        <translation>Если зарядное устройство не подключено, климат-контроль прекращается по истечении этого времени.&lt;br&gt;Функцию можно отключить, задав значение 0.</translation>
    </message>
    <message>
        <source>Lower Temperature:</source>
        <translation>Нижняя температура:</translation>
    </message>
    <message>
        <source>Upper Temperature:</source>
        <translation>Верхняя температура:</translation>
    </message>
    <message>
        <source>Heater Compensation Current:</source>
        <translation>Ток компенсации нагревателя:</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>External Contactor Deactivation:</source>
        <translation>Внешнее отключение контактора:</translation>
    </message>
    <message>
        <source>Reset External Contactor &lt;br&gt;Deactivation On Protection:</source>
        <translation>Сброс внешнего отключения &lt;br&gt;контактора при защите:</translation>
    </message>
    <message>
        <source>If enabled, external contactor dectivation will be reset if a protection event occurs, meaning&lt;br&gt;that contactor will not be automatically closed after the protection clears, but instead the&lt;br&gt;Control Unit will wait for an external activation CAN message again. </source>
        <translation>Если включено, внешнее отключение контактора сбрасывается при срабатывании защиты, т. е.&lt;br&gt;после снятия защиты контактор не замыкается автоматически, а&lt;br&gt;блок управления снова ждёт внешнего сообщения CAN на включение. </translation>
    </message>
    <message>
        <source>Enable Contactor Pre-charge:</source>
        <translation>Включить предзаряд контактора:</translation>
    </message>
    <message>
        <source>If enabled, everytime before closing the load contactor (enabling the&quot;BF12 Battery Contactor Output&quot; pin)&lt;br&gt;&quot;PF?? Contactor Pre-charge Output&quot; is enabled for a period of time specified as &quot;Contactor Pre-charge&lt;br&gt;Duration&quot; parameter. This function is usefull when the load had high input capacity. Please note that&lt;br&gt;&quot;Contactor Pre-charge Duration&quot; does not overlap with protection deactivation delay, which means that&lt;br&gt;contactor pre-charge duration counting is started after protection deactivation delay has passed.</source>
        <translation>Если включено, каждый раз перед замыканием контактора нагрузки (включением вывода &quot;BF12 Выход контактора батареи&quot;)&lt;br&gt;на время, заданное параметром &quot;Длительность предзаряда контактора&quot;, включается &quot;PF?? Выход предзаряда контактора&quot;.&lt;br&gt;Полезно, если у нагрузки большая входная ёмкость. Учтите, что&lt;br&gt;&quot;Длительность предзаряда контактора&quot; не перекрывается с задержкой снятия защиты, т. е.&lt;br&gt;отсчёт предзаряда контактора начинается после истечения задержки снятия защиты.</translation>
    </message>
    <message>
        <source>Contactor Pre-charge Duration:</source>
        <translation>Длительность предзаряда контактора:</translation>
    </message>
    <message>
        <source>Active State Threshold:</source>
        <translation>Порог в активном режиме:</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Passive State Threshold:</source>
        <translation>Порог в пассивном режиме:</translation>
    </message>
    <message>
        <source>Under-Voltage Cutoff:</source>
        <translation>Отключение при пониженном напряжении:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of under-voltage by using pin PF12 (if assigned).</source>
        <translation>Размыкание контактора батареи при пониженном напряжении через вывод PF12 (если назначен).</translation>
    </message>
    <message>
        <source>Minimum Allowed Voltage:</source>
        <translation>Мин. допустимое напряжение:</translation>
    </message>
    <message>
        <source>Minimum allowed voltage at which, if enabled, contactor is disconnected</source>
        <translation>Минимально допустимое напряжение, при котором (если включено) контактор размыкается</translation>
    </message>
    <message>
        <source>Battery Climate Control:</source>
        <translation>Климат-контроль батареи:</translation>
    </message>
    <message>
        <source>AC Presence Cutoff:</source>
        <translation>Отключение при наличии сети AC:</translation>
    </message>
    <message>
        <source>Over-Voltage Cutoff:</source>
        <translation>Отключение при перенапряжении:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of over-voltage&lt;br&gt;by using pin PF12 (if assigned).</source>
        <translation>Размыкание контактора батареи при перенапряжении&lt;br&gt;через вывод PF12 (если назначен).</translation>
    </message>
    <message>
        <source>Maximum Allowed Voltage:</source>
        <translation>Макс. допустимое напряжение:</translation>
    </message>
    <message>
        <source>Maximum allowed voltage at which, if enabled, contactor is disconnected</source>
        <translation>Максимально допустимое напряжение, при котором (если включено) контактор размыкается</translation>
    </message>
    <message>
        <source>Climate Control Normal Temperature:</source>
        <translation>Обычная температура климат-контроля:</translation>
    </message>
    <message>
        <source>Brenq Climate Control Lower Temperature:</source>
        <translation>Нижняя температура климат-контроля Brenq:</translation>
    </message>
    <message>
        <source>Low Voltage Warning:</source>
        <translation>Предупреждение о низком напряжении:</translation>
    </message>
    <message>
        <source>Sets the low voltage threshold reaching which causes Low Voltage indicator warning.&lt;br&gt;Blinking low voltage shows that some cell has reached this low voltage threshold.&lt;br&gt;When Low Voltage is constantly on then cells average voltage decreased beyond this setting.</source>
        <translation>Порог низкого напряжения, при достижении которого срабатывает индикатор Low Voltage.&lt;br&gt;Мигающий индикатор означает, что какой-то элемент достиг этого порога.&lt;br&gt;Постоянно горящий означает, что среднее напряжение элементов опустилось ниже этого значения.</translation>
    </message>
    <message>
        <source>Low Voltage Reduction:</source>
        <translation>Снижение мощности при низком напряжении:</translation>
    </message>
    <message>
        <source>Activates power reduction output pin PF16 (if assigned) when minimum cell voltage drops below low voltage threshold.</source>
        <translation>Включает выход снижения мощности PF16 (если назначен), когда минимальное напряжение элемента падает ниже порога низкого напряжения.</translation>
    </message>
    <message>
        <source>Climate Control Charging Temperature:</source>
        <translation>Температура климат-контроля при заряде:</translation>
    </message>
    <message>
        <source>Brenq Climate Control Upper Temperature:</source>
        <translation>Верхняя температура климат-контроля Brenq:</translation>
    </message>
    <message>
        <source>Warning Temperature:</source>
        <translation>Температура предупреждения:</translation>
    </message>
    <message>
        <source>Sets the temperature threshold above which BMS indicates warning and&lt;br&gt;activates power reduction (if BF9 function is enabled and pin PF16 is assigned).&lt;br&gt;During charging balancing current is gradually reduced if it starts exceeding this&lt;br&gt;temperature threshold.</source>
        <translation>Порог температуры, выше которого BMS выдаёт предупреждение и&lt;br&gt;включает снижение мощности (если функция BF9 включена и вывод PF16 назначен).&lt;br&gt;При заряде ток балансировки постепенно снижается, если превышается этот&lt;br&gt;порог температуры.</translation>
    </message>
    <message>
        <source>High Temp. Reduction:</source>
        <translation>Снижение при высокой темп.:</translation>
    </message>
    <message>
        <source>Activates power reduction output pin PF16 (if assigned) when maximum cell temperature exceeds warning level.</source>
        <translation>Включает выход снижения мощности PF16 (если назначен), когда максимальная температура элемента превышает порог предупреждения.</translation>
    </message>
    <message>
        <source>Climate Control Minimum SOC:</source>
        <translation>Мин. SOC климат-контроля:</translation>
    </message>
    <message>
        <source>Brenq Climate Control
Heater Compensation Current:</source>
        <translation>Климат-контроль Brenq
ток компенсации нагревателя:</translation>
    </message>
    <message>
        <source>Max Critical Temp.:</source>
        <translation>Макс. критическая темп.:</translation>
    </message>
    <message>
        <source>Sets the maximum allowed temperature in degrees of Celcius of cell modules.&lt;br&gt;If this temperature is reached on some cell module then BMS switches of the&lt;br&gt;charging and indicates an error.</source>
        <translation>Максимально допустимая температура модулей элементов в градусах Цельсия.&lt;br&gt;Если какой-либо модуль элемента достигает этой температуры, BMS прекращает&lt;br&gt;заряд и сообщает об ошибке.</translation>
    </message>
    <message>
        <source>Over-Heat Cutoff:</source>
        <translation>Отключение при перегреве:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of maximum cell temperature exceeding critical value of cells by using pin PF12 (if assigned).</source>
        <translation>Размыкание контактора батареи через вывод PF12 (если назначен), если максимальная температура элемента превышает критическое значение.</translation>
    </message>
    <message>
        <source>Cell Comm Restore:</source>
        <translation>Восст. связи:</translation>
    </message>
    <message>
        <source>Current Warning:</source>
        <translation>Предупреждение по току:</translation>
    </message>
    <message>
        <source>Sets the warning discharge current above which BMS enables buzzer warning and power reduction function pin (if enabled).</source>
        <translation>Ток разряда, выше которого BMS включает зуммер и вывод снижения мощности (если включён).</translation>
    </message>
    <message>
        <source>High Current Reduction:</source>
        <translation>Снижение при большом токе:</translation>
    </message>
    <message>
        <source>Activates power reduction output pin PF16 (if assigned) when discharge current exceeds warning level.</source>
        <translation>Включает выход снижения мощности PF16 (если назначен), когда ток разряда превышает порог предупреждения.</translation>
    </message>
    <message>
        <source>Critical Discharge Current:</source>
        <translation>Критический ток разряда:</translation>
    </message>
    <message>
        <source>Sets the critical discharge current above which BMS engages protection function by disconnecting the contactor relay.</source>
        <translation>Критический ток разряда, выше которого срабатывает защита BMS с размыканием контактора.</translation>
    </message>
    <message>
        <source>Discharge Over-Current Cutoff:</source>
        <translation>Отключение при превышении тока разряда:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of discharge over-current by using pin PF12 (if assigned).</source>
        <translation>Размыкание контактора батареи при превышении тока разряда через вывод PF12 (если назначен).</translation>
    </message>
    <message>
        <source>Graceful Contactor Disconnection:</source>
        <translation>Плавное размыкание контактора:</translation>
    </message>
    <message>
        <source>If this function is enabled, and undervolatge protection event occurs,&lt;br&gt;contactor will not be disconnected instantly if current is measured to be&lt;br&gt;more than 5 A, but delayed for some time or until current it less than orequal to 5 A</source>
        <translation>Если функция включена и срабатывает защита по пониженному напряжению,&lt;br&gt;контактор размыкается не сразу, если измеренный ток больше&lt;br&gt;5 A, а с задержкой или когда ток станет не больше 5 A</translation>
    </message>
    <message>
        <source>Critical Charge Current:</source>
        <translation>Критический ток заряда:</translation>
    </message>
    <message>
        <source>Sets the critical charge current above which BMS engages protection function by disconnecting the contactor relay.</source>
        <translation>Критический ток заряда, выше которого срабатывает защита BMS с размыканием контактора.</translation>
    </message>
    <message>
        <source>Charge Over-Current Cutoff:</source>
        <translation>Отключение при превышении тока заряда:</translation>
    </message>
    <message>
        <source>Cutoff the battery contactor in case of charge over-current by using pin PF12 (if assigned).</source>
        <translation>Размыкание контактора батареи при превышении тока заряда через вывод PF12 (если назначен).</translation>
    </message>
    <message>
        <source>No Cells Communication Cutoff:</source>
        <translation>Отключение без связи с элементами:</translation>
    </message>
    <message>
        <source>Enables the cutoff of contactor in event of loss of cells communication for over 10 seconds.</source>
        <translation>Размыкает контактор при потере связи с элементами дольше 10 секунд.</translation>
    </message>
    <message>
        <source>Use Generation 2 Cell Communication:</source>
        <translation>Связь с элементами поколения 2:</translation>
    </message>
    <message>
        <source>Use the generation 2 protocol to talk to the cell modules.</source>
        <translation>Обмен с модулями элементов по протоколу поколения 2.</translation>
    </message>
    <message>
        <source>Non-CAN charger</source>
        <translation>Зарядное устройство без CAN</translation>
    </message>
    <message>
        <source>Elcon charger with CAN</source>
        <translation>Зарядное устройство Elcon с CAN</translation>
    </message>
    <message>
        <source>Eltek Valere EV Charger</source>
        <translation>Зарядное устройство Eltek Valere EV</translation>
    </message>
    <message>
        <source>Analog Signal controlled charger</source>
        <translation>ЗУ с аналоговым управлением</translation>
    </message>
    <message>
        <source>ZVU</source>
        <translation>ZVU</translation>
    </message>
    <message>
        <source>Margen Inverter</source>
        <translation>Инвертор Margen</translation>
    </message>
    <message>
        <source>EDN charger</source>
        <translation>Зарядное устройство EDN</translation>
    </message>
    <message>
        <source>Eltek SmartPack Charger</source>
        <translation>Зарядное устройство Eltek SmartPack</translation>
    </message>
    <message>
        <source>Eltek Flatpack2 Recifier</source>
        <translation>Выпрямитель Eltek Flatpack2</translation>
    </message>
    <message>
        <source>Zivan RE Charger</source>
        <translation>Зарядное устройство Zivan RE</translation>
    </message>
    <message>
        <source>Sunny Island Inverter</source>
        <translation>Инвертор Sunny Island</translation>
    </message>
    <message>
        <source>Zivan Q9 Charger</source>
        <translation>Зарядное устройство Zivan Q9</translation>
    </message>
    <message>
        <source>Powerfinn Charger</source>
        <translation>Зарядное устройство Powerfinn</translation>
    </message>
    <message>
        <source>G-Power EV33 Charger</source>
        <translation>Зарядное устройство G-Power EV33</translation>
    </message>
    <message>
        <source>Current value, at which charging is considered finished, as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).&lt;br&gt;If Analog Signal Controlled Charger is used this is a percentage from maximum charging current.</source>
        <translation>Ток, при котором заряд считается завершённым, в процентах от&lt;br&gt;номинальной ёмкости батареи (параметр &quot;Ёмкость&quot; на вкладке &quot;Батарея&quot;).&lt;br&gt;Для ЗУ с аналоговым управлением это процент от максимального тока заряда.</translation>
    </message>
    <message>
        <source>Current value, at which charging is considered finished, as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).</source>
        <translation>Ток, при котором заряд считается завершённым, в процентах от&lt;br&gt;номинальной ёмкости батареи (параметр &quot;Ёмкость&quot; на вкладке &quot;Батарея&quot;).</translation>
    </message>
    <message>
        <source>Current value, at which charging is considered finished, as a percent of nominal charging current, &lt;br&gt;which can be chosen to be either Fast Charging Current or Slow Charging Current. This &lt;br&gt;parameter applies only when using a controlled charger</source>
        <translation>Ток, при котором заряд считается завершённым, в процентах от номинального тока заряда, &lt;br&gt;в качестве которого выбирается ток быстрого или медленного заряда. Этот &lt;br&gt;параметр действует только для управляемого ЗУ</translation>
    </message>
    <message>
        <source>Low current value for pre-charging (used when cell voltage is very low), as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).&lt;br&gt;If Analog Signal Controlled Charger is used this is a percentage from maximum charging current.</source>
        <translation>Малый ток предзаряда (при очень низком напряжении элементов) в процентах от&lt;br&gt;номинальной ёмкости батареи (параметр &quot;Ёмкость&quot; на вкладке &quot;Батарея&quot;).&lt;br&gt;Для ЗУ с аналоговым управлением это процент от максимального тока заряда.</translation>
    </message>
    <message>
        <source>Low current value for pre-charging (used when cell voltage is very low), as percentage from&lt;br&gt;nominal battery capacity (parameter &quot;Capacity&quot; in Battery Pack tab).</source>
        <translation>Малый ток предзаряда (при очень низком напряжении элементов) в процентах от&lt;br&gt;номинальной ёмкости батареи (параметр &quot;Ёмкость&quot; на вкладке &quot;Батарея&quot;).</translation>
    </message>
    <message>
        <source>Low current value for pre-charging (used when cell voltage is very low), as a percent of nominal charging current, &lt;br&gt;which can be chosen to be either Fast Charging Current or Slow Charging Current</source>
        <translation>Малый ток предзаряда (при очень низком напряжении элементов) в процентах от номинального тока заряда, &lt;br&gt;в качестве которого выбирается ток быстрого или медленного заряда</translation>
    </message>
    <message>
        <source>Voltage value, at which charging is restarted if charger is connected</source>
        <translation>Напряжение, при котором заряд возобновляется, если ЗУ подключено</translation>
    </message>
    <message>
        <source>Sets the number of chargers if multiple chargers are controlled by BMS.</source>
        <translation>Число зарядных устройств, если BMS управляет несколькими ЗУ.</translation>
    </message>
    <message>
        <source>Charge Finished Current</source>
        <translation>Ток окончания заряда</translation>
    </message>
    <message>
        <source>Pre-charge Current</source>
        <translation>Ток предзаряда</translation>
    </message>
    <message>
        <source>%,</source>
        <translation>%,</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Maximum Allowed Voltage</source>
        <translation>Макс. допустимое напряжение</translation>
    </message>
    <message>
        <source>Maximum Allowed Voltage at which, if enabled, contactor will be disconnected&lt;br&gt;This value must be at least 0.1V higher, than Fully Charged Voltage</source>
        <translation>Максимально допустимое напряжение, при котором (если включено) контактор размыкается&lt;br&gt;Значение должно быть минимум на 0.1V выше &quot;Напряжение полного заряда&quot;</translation>
    </message>
    <message>
        <source>Fully Charged Voltage</source>
        <translation>Напряжение полного заряда</translation>
    </message>
    <message>
        <source>Voltage to which charging proceeds. When this voltage is reached charging goes into constant voltage phase&lt;br&gt;This value must be at least 0.1V higher than Early Balancng Threshold</source>
        <translation>Напряжение, до которого идёт заряд. При его достижении заряд переходит в фазу постоянного напряжения&lt;br&gt;Значение должно быть минимум на 0.1V выше &quot;Порог ранней балансировки&quot;</translation>
    </message>
    <message>
        <source>Allowed Disbalance</source>
        <translation>Допустимый разбаланс</translation>
    </message>
    <message>
        <source>Allowed voltage difference between cells when charging is finished.</source>
        <translation>Допустимая разница напряжений элементов по окончании заряда.</translation>
    </message>
    <message>
        <source>Early Balancing Threshold</source>
        <translation>Порог ранней балансировки</translation>
    </message>
    <message>
        <source>Voltage at which early balancing starts to reduce the balancing stage duration&lt;br&gt;This value must be at least 0.1V higher than Empty voltage</source>
        <translation>Напряжение, при котором начинается ранняя балансировка, сокращающая стадию балансировки&lt;br&gt;Значение должно быть минимум на 0.1V выше &quot;Напряжение разряженного элемента&quot;</translation>
    </message>
    <message>
        <source>Balancing Range</source>
        <translation>Диапазон балансировки</translation>
    </message>
    <message>
        <source>The range above minimum cell voltage in whitch the balancing is performed with non-CAN chargers. &lt;br&gt;Recommended setting is 0.03. Setting a higher value will result in more frequent charger ON/OFF switching and vice-versa</source>
        <translation>Диапазон выше минимального напряжения элемента, в котором выполняется балансировка с ЗУ без CAN. &lt;br&gt;Рекомендуется 0.03. Большее значение ведёт к более частому включению/выключению ЗУ, и наоборот</translation>
    </message>
    <message>
        <source>Charge Restart Voltage</source>
        <translation>Напряжение возобновления заряда</translation>
    </message>
    <message>
        <source>Pre-charge Threshold</source>
        <translation>Порог предзаряда</translation>
    </message>
    <message>
        <source>Voltage threshold below which a cell is considered deeply discharged&lt;br&gt;Below this threshold battery will be charged with pre-charge current, if CAN charger is used </source>
        <translation>Порог напряжения, ниже которого элемент считается глубоко разряженным&lt;br&gt;Ниже этого порога батарея заряжается током предзаряда, если используется ЗУ с CAN </translation>
    </message>
    <message>
        <source>Empty Voltage</source>
        <translation>Напряжение разряженного элемента</translation>
    </message>
    <message>
        <source>Voltage at which cell is considered empty&lt;br&gt;This value must be at least 0.1V higher than Minimal Allowed Voltage</source>
        <translation>Напряжение, при котором элемент считается разряженным&lt;br&gt;Значение должно быть минимум на 0.1V выше &quot;Мин. допустимое напряжение&quot;</translation>
    </message>
    <message>
        <source>Minimal Allowed Voltage</source>
        <translation>Мин. допустимое напряжение</translation>
    </message>
    <message>
        <source>Minimal allowed voltage at which, if enabled, contactor will be disconnected</source>
        <translation>Минимально допустимое напряжение, при котором (если включено) контактор размыкается</translation>
    </message>
    <message>
        <source>A,</source>
        <translation>A,</translation>
    </message>
    <message>
        <source>Fast Charging Current</source>
        <translation>Ток быстрого заряда</translation>
    </message>
    <message>
        <source>Current value during constant current charging phase, using a controlled charger, for fast charging.</source>
        <translation>Ток в фазе постоянного тока при быстром заряде управляемым ЗУ.</translation>
    </message>
    <message>
        <source>Slow Charging Current</source>
        <translation>Ток медленного заряда</translation>
    </message>
    <message>
        <source>Current value during constant current charging phase, using a controlled charger, for slow charging.</source>
        <translation>Ток в фазе постоянного тока при медленном заряде управляемым ЗУ.</translation>
    </message>
    <message>
        <source>Charger Type:</source>
        <translation>Тип ЗУ:</translation>
    </message>
    <message>
        <source>Configure the type of charger used with BMS.&lt;br&gt;It allows to select either non-CAN type charger or some model of charger with CAN interface.</source>
        <translation>Тип зарядного устройства, используемого с BMS.&lt;br&gt;Можно выбрать ЗУ без CAN или одну из моделей ЗУ с интерфейсом CAN.</translation>
    </message>
    <message>
        <source>Number of Chargers:</source>
        <translation>Число ЗУ:</translation>
    </message>
    <message>
        <source>Charger CAN Base ID:</source>
        <translation>Базовый CAN ID ЗУ:</translation>
    </message>
    <message>
        <source>Sets the Base ID for communication with chargers that have configurable CAN ID&lt;br&gt;(such as Eltek Valere EV Charger).</source>
        <translation>Базовый ID для связи с ЗУ, у которых CAN ID настраивается&lt;br&gt;(например, Eltek Valere EV Charger).</translation>
    </message>
    <message>
        <source>Min PWM Output:</source>
        <translation>Мин. выход ШИМ:</translation>
    </message>
    <message>
        <source>Minimum PWM output voltage, when charging intesnity is 0%.</source>
        <translation>Минимальное выходное напряжение ШИМ при интенсивности заряда 0%.</translation>
    </message>
    <message>
        <source>Max PWM Output:</source>
        <translation>Макс. выход ШИМ:</translation>
    </message>
    <message>
        <source>Maximum PWM output voltage, when charging intesnity is 100%.</source>
        <translation>Максимальное выходное напряжение ШИМ при интенсивности заряда 100%.</translation>
    </message>
    <message>
        <source>Enable String Voltage Equalization:</source>
        <translation>Выравнивание напряжения ветвей:</translation>
    </message>
    <message>
        <source>If enabled, string voltage will be equalized with the rest of the strings&lt;br&gt;before closing string contactor. Equalization is performed by connecting&lt;br&gt;the string with equalization resistor in series using the Equalization&lt;br&gt;Enable Output pin. Do not use this feature if equalization circuitry between&lt;br&gt;string does not exist.</source>
        <translation>Если включено, напряжение ветви выравнивается с остальными ветвями&lt;br&gt;перед замыканием контактора ветви. Выравнивание выполняется подключением&lt;br&gt;ветви через последовательный резистор выравнивания выводом &quot;PF23 Выход&lt;br&gt;включения выравнивания&quot;. Не используйте функцию, если цепи выравнивания между&lt;br&gt;ветвями нет.</translation>
    </message>
    <message>
        <source>Equalization Voltage:</source>
        <translation>Напряжение выравнивания:</translation>
    </message>
    <message>
        <source>Minimum voltage difference between string and the rest of the battery,&lt;br&gt;above which equalization is performed if enabled, before closing the&lt;br&gt;contactor</source>
        <translation>Минимальная разница напряжений между ветвью и остальной батареей,&lt;br&gt;выше которой (если включено) перед замыканием контактора&lt;br&gt;выполняется выравнивание</translation>
    </message>
    <message>
        <source>Combine BMS Failure Signals:</source>
        <translation>Объединять сигналы отказа BMS:</translation>
    </message>
    <message>
        <source>If enabled, logical AND is used to combine BMS Failure signals from each string controller,&lt;br&gt;when sending BMS Failure status over CAN, which means that the sent status will be logical 1&lt;br&gt;only when there are active protection events in all strings. If not enabled, logical OR will&lt;br&gt;be used, meaning that the sent status will be logical 1 if there is a protection event in any&lt;br&gt;of the strings.</source>
        <translation>Если включено, сигналы отказа BMS от контроллеров ветвей объединяются логическим И&lt;br&gt;при передаче состояния отказа BMS по CAN, т. е. передаётся логическая 1&lt;br&gt;только при активной защите во всех ветвях. Если выключено, используется логическое ИЛИ,&lt;br&gt;т. е. передаётся логическая 1 при срабатывании защиты в любой&lt;br&gt;из ветвей.</translation>
    </message>
    <message>
        <source>Max Pre-charge Stage Duration:</source>
        <translation>Макс. длит. стадии предзаряда:</translation>
    </message>
    <message>
        <source>Maximum allowed duration of pre-charging stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</source>
        <translation>Максимально допустимая длительность стадии предзаряда; при превышении&lt;br&gt;фиксируется ошибка заряда и заряд прекращается.</translation>
    </message>
    <message>
        <source>Max Main Charge Stage Duration:</source>
        <translation>Макс. длит. основного заряда:</translation>
    </message>
    <message>
        <source>Maximum allowed duration of main charging stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</source>
        <translation>Максимально допустимая длительность стадии основного заряда; при превышении&lt;br&gt;фиксируется ошибка заряда и заряд прекращается.</translation>
    </message>
    <message>
        <source>Max Balancing Stage Duration:</source>
        <translation>Макс. длит. балансировки:</translation>
    </message>
    <message>
        <source>Maximum allowed duration of balancing stage exceeding which&lt;br&gt;triggers charging error and stops the charging process.</source>
        <translation>Максимально допустимая длительность стадии балансировки; при превышении&lt;br&gt;фиксируется ошибка заряда и заряд прекращается.</translation>
    </message>
    <message>
        <source>Act. delay:</source>
        <translation>Задержка вкл.:</translation>
    </message>
    <message>
        <source>Deact. delay:</source>
        <translation>Задержка выкл.:</translation>
    </message>
    <message>
        <source>Set number of BMS used in configuration.</source>
        <translation>Число BMS в конфигурации.</translation>
    </message>
    <message>
        <source>Bypass contactor:</source>
        <translation>Шунтирующий контактор:</translation>
    </message>
    <message>
        <source>Check if bypass contactor is used.</source>
        <translation>Отметьте, если используется шунтирующий контактор.</translation>
    </message>
    <message>
        <source>Equalization Cancellation Current:</source>
        <translation>Ток отмены выравнивания:</translation>
    </message>
    <message>
        <source>Current value, that when reached on any string that is already connected&lt;br&gt;while others are equalizing, will cancel the equalization process to avoid&lt;br&gt;even deeper string voltage imbalance. This functionality can be turned off&lt;br&gt;by setting this parameter to 0.0.</source>
        <translation>Ток, при достижении которого в уже подключённой ветви,&lt;br&gt;пока остальные выравниваются, выравнивание отменяется, чтобы не&lt;br&gt;усилить разбаланс напряжений ветвей. Функцию можно отключить,&lt;br&gt;задав значение 0.0.</translation>
    </message>
    <message>
        <source>Equalization Max Duration:</source>
        <translation>Макс. длит. выравнивания:</translation>
    </message>
    <message>
        <source>Maximum string voltage equalization duration. Contactor is closed regardless of the voltage difference between strings&lt;br&gt;if this duration is exceeded.</source>
        <translation>Максимальная длительность выравнивания напряжения ветвей. Контактор замыкается независимо от разницы напряжений ветвей,&lt;br&gt;если эта длительность превышена.</translation>
    </message>
    <message>
        <source>Max Current Deviation:</source>
        <translation>Макс. отклонение тока:</translation>
    </message>
    <message>
        <source>The difference between maximum and minimum currents in parallel strings,&lt;br&gt;that sets the current deviation flag, if the difference persists longer&lt;br&gt;longer than Max Current Deviation Time. The current deviation flag status&lt;br&gt;is sent out to the external application in system status messages over CAN,&lt;br&gt;but has no direct effect on the system</source>
        <translation>Разница между максимальным и минимальным токами параллельных ветвей,&lt;br&gt;устанавливающая флаг отклонения тока, если она сохраняется дольше&lt;br&gt;&quot;Макс. время отклонения тока&quot;. Состояние флага&lt;br&gt;передаётся внешнему приложению в сообщениях о состоянии системы по CAN,&lt;br&gt;но прямо на систему не влияет</translation>
    </message>
    <message>
        <source>Max Current Deviation Time:</source>
        <translation>Макс. время отклонения тока:</translation>
    </message>
    <message>
        <source>The duration of time, required for the difference between maximum and minimum&lt;br&gt;currents in parallel strings to be higher than Max Current Deviation, to set&lt;br&gt;the current deviation flag.</source>
        <translation>Время, в течение которого разница между максимальным и минимальным&lt;br&gt;токами параллельных ветвей должна превышать &quot;Макс. отклонение тока&quot;, чтобы&lt;br&gt;установился флаг отклонения тока.</translation>
    </message>
    <message>
        <source>Master/Slave Configuration Error Cutoff:</source>
        <translation>Отключение при ошибке конфигурации ведущий/ведомый:</translation>
    </message>
    <message>
        <source>If enabled, a protection will become active in case&lt;br&gt;Master/Slave topology is incorrectly specified, not all&lt;br&gt;devices specified in the Master/Slave configuration are&lt;br&gt;detected (applies to series topology without bypass contactor), or&lt;br&gt;an unspecified device is detected</source>
        <translation>Если включено, срабатывает защита, когда&lt;br&gt;топология ведущий/ведомый задана неверно, не все&lt;br&gt;устройства конфигурации ведущий/ведомый&lt;br&gt;обнаружены (для последовательной топологии без шунтирующего контактора) или&lt;br&gt;обнаружено незаданное устройство</translation>
    </message>
    <message>
        <source>Master/Slave Configuration Mismatch Reduction:</source>
        <translation>Снижение при несоответствии конфигурации ведущий/ведомый:</translation>
    </message>
    <message>
        <source>If enabled, power reduction output pin PF16 (if assigned&lt;br&gt;will be activated in case not all devices specified in the&lt;br&gt;Master/Slave configuration are detected (applies to parallel&lt;br&gt;topology or series topology with bypass contactor)</source>
        <translation>Если включено, выход снижения мощности PF16 (если назначен&lt;br&gt;включается, когда не все устройства, заданные в&lt;br&gt;конфигурации ведущий/ведомый, обнаружены (для параллельной&lt;br&gt;топологии или последовательной с шунтирующим контактором)</translation>
    </message>
    <message>
        <source>Master/Slave Common Bus Failure Cutoff:</source>
        <translation>Отключение при отказе общей шины ведущий/ведомый:</translation>
    </message>
    <message>
        <source>If enabled, a protection will become active in case&lt;br&gt;a fault is detected on the common CAN bus (one or more&lt;br&gt;CAN splitters are not transpitting/responding). Applies&lt;br&gt;to parallel topology and series topology with bypass&lt;br&gt;contactors only if the number of remaining active devices&lt;br&gt;is less than half of the number of specified devices, or if&lt;br&gt;the number of active devices is equal to half of the number&lt;br&gt;of specified devices, but the initial master device is not in&lt;br&gt;the active configuration (to achieve redundancy).</source>
        <translation>Если включено, срабатывает защита, когда&lt;br&gt;на общей шине CAN обнаружена неисправность (один или несколько&lt;br&gt;CAN-разветвителей не передают/не отвечают). Действует&lt;br&gt;для параллельной и последовательной топологии с шунтирующими&lt;br&gt;контакторами, только если оставшихся активных устройств&lt;br&gt;меньше половины заданных или&lt;br&gt;число активных устройств равно половине&lt;br&gt;заданных, но исходное ведущее устройство не входит&lt;br&gt;в активную конфигурацию (для резервирования).</translation>
    </message>
    <message>
        <source>Master/Slave Common Bus Malfunction Reduction:</source>
        <translation>Снижение при сбоях общей шины ведущий/ведомый:</translation>
    </message>
    <message>
        <source>If enabled, power reduction output pin PF16 (if assigned&lt;br&gt;will be activated in case a fault is detected on the common CAN bus (one or more&lt;br&gt;CAN splitters are not transpitting/responding). Applies&lt;br&gt;only to parallel topology and series topology with bypass&lt;br&gt;contactors, and only if the number of remaining active devices&lt;br&gt;is more than half of the number of specified devices, or if&lt;br&gt;the number of active devices is equal to half of the number&lt;br&gt;of specified devices, but the initial master device is in the&lt;br&gt;active configuration.</source>
        <translation>Если включено, выход снижения мощности PF16 (если назначен&lt;br&gt;включается, когда на общей шине CAN обнаружена неисправность (один или несколько&lt;br&gt;CAN-разветвителей не передают/не отвечают). Действует&lt;br&gt;только для параллельной и последовательной топологии с шунтирующими&lt;br&gt;контакторами и только если оставшихся активных устройств&lt;br&gt;больше половины заданных или&lt;br&gt;число активных устройств равно половине&lt;br&gt;заданных и исходное ведущее устройство входит в&lt;br&gt;активную конфигурацию.</translation>
    </message>
    <message>
        <source>Master/Slave Internal Bus Failure Cutoff:</source>
        <translation>Отключение при отказе внутренней шины ведущий/ведомый:</translation>
    </message>
    <message>
        <source>If enabled, a protection will become active in case&lt;br&gt;connection with CAN splitter on the internal CAN bus&lt;br&gt;is lost.</source>
        <translation>Если включено, срабатывает защита, когда&lt;br&gt;теряется связь с CAN-разветвителем на внутренней шине&lt;br&gt;CAN.</translation>
    </message>
    <message>
        <source>Number of BMS:</source>
        <translation>Число BMS:</translation>
    </message>
    <message>
        <source>BMS %u Serial:</source>
        <translation>Серийный № BMS %u:</translation>
    </message>
    <message>
        <source>BMS %u Serial Number</source>
        <translation>Серийный номер BMS %u</translation>
    </message>
    <message>
        <source>50 kbps</source>
        <translation>50 kbps</translation>
    </message>
    <message>
        <source>125 kbps</source>
        <translation>125 kbps</translation>
    </message>
    <message>
        <source>250 kbps</source>
        <translation>250 kbps</translation>
    </message>
    <message>
        <source>500 kbps</source>
        <translation>500 kbps</translation>
    </message>
    <message>
        <source>800 kbps</source>
        <translation>800 kbps</translation>
    </message>
    <message>
        <source>1 Mbps</source>
        <translation>1 Mbps</translation>
    </message>
    <message>
        <source>&lt;FONT COLOR=&apos;#000000&apos;&gt;&lt;nobr&gt;Configure the bit rate of CAN interface.&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;FONT COLOR=&apos;#ff0000&apos;&gt;&lt;nobr&gt;NOTE: Requires BMS restart to take effect.&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;FONT COLOR=&apos;#ff0000&apos;&gt;&lt;b&gt;&lt;nobr&gt;NOTE!: Before changing the CAN speed, make sure&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;that all Vosk CAN devices are connected to CAN bus and&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;properly configured. The default CAN speed for Vosk CAN&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;devices is 250 kbps&lt;/b&gt;&lt;/nobr&gt;</source>
        <translation>&lt;FONT COLOR=&apos;#000000&apos;&gt;&lt;nobr&gt;Скорость передачи интерфейса CAN.&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;FONT COLOR=&apos;#ff0000&apos;&gt;&lt;nobr&gt;ПРИМЕЧАНИЕ: вступает в силу после перезапуска BMS.&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;FONT COLOR=&apos;#ff0000&apos;&gt;&lt;b&gt;&lt;nobr&gt;ВНИМАНИЕ! Перед изменением скорости CAN убедитесь,&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;что все устройства Vosk CAN подключены к шине CAN и&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;правильно настроены. Скорость CAN по умолчанию для устройств&lt;/nobr&gt;&lt;br&gt;&lt;/br&gt;&lt;nobr&gt;Vosk CAN — 250 kbps&lt;/b&gt;&lt;/nobr&gt;</translation>
    </message>
    <message>
        <source>In Active State:</source>
        <translation>В активном режиме:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Display update period which defines the frequency of broadcasting &lt;br&gt;the parameters via RS232/USB interface and/or CAN bus.&lt;br&gt;Active state is when either charger is connected or&lt;br&gt;ignition key on IGN input PF5 is in switched on.</source>
        <translation>Период обновления, задающий частоту рассылки &lt;br&gt;параметров через интерфейс RS232/USB и/или шину CAN.&lt;br&gt;Активный режим — когда подключено ЗУ или&lt;br&gt;ключ зажигания на входе IGN PF5 включён.</translation>
    </message>
    <message>
        <source>In Sleep State:</source>
        <translation>В спящем режиме:</translation>
    </message>
    <message>
        <source>Display update period which defines the frequency of broadcasting&lt;br&gt;the parameters via RS232/USB interface and/or CAN bus.&lt;br&gt;Sleep state is when charger is de-activated and&lt;br&gt;on IGN input is in switched off.</source>
        <translation>Период обновления, задающий частоту рассылки&lt;br&gt;параметров через интерфейс RS232/USB и/или шину CAN.&lt;br&gt;Спящий режим — когда ЗУ отключено и&lt;br&gt;вход IGN выключен.</translation>
    </message>
    <message>
        <source>Broadcast on RS232/USB:</source>
        <translation>Рассылка по RS232/USB:</translation>
    </message>
    <message>
        <source>Check to enable periodic BMS data broadcast over RS232/USB interface.</source>
        <translation>Включает периодическую рассылку данных BMS по интерфейсу RS232/USB.</translation>
    </message>
    <message>
        <source>Enable CAN:</source>
        <translation>Включить CAN:</translation>
    </message>
    <message>
        <source>Enables CAN interface for transmission and reception.&lt;br&gt;NOTE: Requires BMS restart to take effect.</source>
        <translation>Включает интерфейс CAN на передачу и приём.&lt;br&gt;ПРИМЕЧАНИЕ: вступает в силу после перезапуска BMS.</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Periodic Data Broadcast:</source>
        <translation>Периодическая рассылка:</translation>
    </message>
    <message>
        <source>Enables periodic broadcast of BMS status data over CAN bus.&lt;br&gt;It uses the data transmission to display periods.</source>
        <translation>Включает периодическую рассылку данных состояния BMS по шине CAN.&lt;br&gt;Используются периоды обновления индикации.</translation>
    </message>
    <message>
        <source>Broadcast Each Cell Value:</source>
        <translation>Передавать каждый элемент:</translation>
    </message>
    <message>
        <source>Broadcast TM4 NEURO Messages:</source>
        <translation>Передавать сообщения TM4 NEURO:</translation>
    </message>
    <message>
        <source>Use Extended 29bit ID:</source>
        <translation>Расширенный 29-битный ID:</translation>
    </message>
    <message>
        <source>Check to use extended 29 bit CAN id instead of basic 11 bits.</source>
        <translation>Использовать расширенный 29-битный CAN ID вместо базового 11-битного.</translation>
    </message>
    <message>
        <source>Send to RS232/USB:</source>
        <translation>Передавать в RS232/USB:</translation>
    </message>
    <message>
        <source>Enables the transmission of received CAN messages to corresponding serial interface sentences &quot;CN1...&quot; (see manual for format).</source>
        <translation>Передаёт принятые сообщения CAN в последовательный интерфейс строками &quot;CN1...&quot; (формат см. в руководстве).</translation>
    </message>
    <message>
        <source>CAN ID Base:</source>
        <translation>База CAN ID:</translation>
    </message>
    <message>
        <source>CAN ID Base address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation>Базовый адрес CAN ID в HEX.&lt;br&gt;Для расширенного 29-битного ID это старшие 13 бит ID.&lt;br&gt;Для базового 11-битного ID это базовый адрес</translation>
    </message>
    <message>
        <source>Pulses per Distance Unit:</source>
        <translation>Импульсов на единицу пути:</translation>
    </message>
    <message>
        <source>Sets the pulses per distance unit for distance and speed calculations.</source>
        <translation>Число импульсов на единицу пути для расчёта расстояния и скорости.</translation>
    </message>
    <message>
        <source>Distance Unit Name:</source>
        <translation>Название единицы пути:</translation>
    </message>
    <message>
        <source>Sets the name of distance units for information purposes.&lt;br&gt;It does not affect any calculations.</source>
        <translation>Название единицы пути (только для информации).&lt;br&gt;На расчёты не влияет.</translation>
    </message>
    <message>
        <source>Estimate Safety Margin:</source>
        <translation>Запас оценки:</translation>
    </message>
    <message>
        <source>Sets the left distance estimate safety margin in % of total range of fully charged pack.&lt;br&gt;This value is subtracted from estimated left distance.&lt;br&gt;Recommended value is 5-15%.</source>
        <translation>Запас оценки остаточного пробега в % от полного пробега на полностью заряженной батарее.&lt;br&gt;Это значение вычитается из оценки остаточного пробега.&lt;br&gt;Рекомендуется 5-15%.</translation>
    </message>
    <message>
        <source>Device CAN ID Base:</source>
        <translation>База CAN ID устройств:</translation>
    </message>
    <message>
        <source>CAN Identifier base, allocated for communication with Vosk BMS &lt;br&gt;internal peripherals. For extended 29 bit ID it represents upper &lt;br&gt;13 bits of ID. For basic 11 bit ID it this a base address number.</source>
        <translation>База идентификаторов CAN для связи с внутренними периферийными &lt;br&gt;устройствами Vosk BMS. Для расширенного 29-битного ID это старшие &lt;br&gt;13 бит ID. Для базового 11-битного ID это базовый адрес.</translation>
    </message>
    <message>
        <source>Enable Master/Slave:</source>
        <translation>Включить ведущий/ведомый:</translation>
    </message>
    <message>
        <source>Enable Master/Slave configuration functionality.</source>
        <translation>Включает работу в конфигурации ведущий/ведомый.</translation>
    </message>
    <message>
        <source>KeepAlive ID:</source>
        <translation>ID KeepAlive:</translation>
    </message>
    <message>
        <source>KeepAlive ID address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation>Адрес ID KeepAlive в HEX.&lt;br&gt;Для расширенного 29-битного ID это старшие 13 бит ID.&lt;br&gt;Для базового 11-битного ID это базовый адрес</translation>
    </message>
    <message>
        <source>System Status ID 1:</source>
        <translation>ID состояния системы 1:</translation>
    </message>
    <message>
        <source>System Status ID 1 address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation>Адрес ID состояния системы 1 в HEX.&lt;br&gt;Для расширенного 29-битного ID это старшие 13 бит ID.&lt;br&gt;Для базового 11-битного ID это базовый адрес</translation>
    </message>
    <message>
        <source>System Status ID 2:</source>
        <translation>ID состояния системы 2:</translation>
    </message>
    <message>
        <source>System Status ID 2 address in HEX.&lt;br&gt;For extended 29 bit ID it represents upper 13 bits of ID.&lt;br&gt;For basic 11 bit ID it this a base address number</source>
        <translation>Адрес ID состояния системы 2 в HEX.&lt;br&gt;Для расширенного 29-битного ID это старшие 13 бит ID.&lt;br&gt;Для базового 11-битного ID это базовый адрес</translation>
    </message>
    <message>
        <source>Check to use extended 29 bit CAN id instead of basic 11 bits.&lt;br&gt;If Master/Slave functionality is enabled, this parameter is also&lt;br&gt;used for CAN messages in battery parameters CAN protocol</source>
        <translation>Использовать расширенный 29-битный CAN ID вместо базового 11-битного.&lt;br&gt;Если включена работа ведущий/ведомый, параметр действует также&lt;br&gt;на сообщения CAN протокола параметров батареи</translation>
    </message>
    <message>
        <source>Common Bus Speed:</source>
        <translation>Скорость общей шины:</translation>
    </message>
    <message>
        <source>Configure the bit rate of CAN Splitter common bus interface.</source>
        <translation>Скорость передачи интерфейса общей шины CAN-разветвителя.</translation>
    </message>
    <message>
        <source>PF0 No Function</source>
        <translation>PF0 Нет функции</translation>
    </message>
    <message>
        <source>PF1 Speed Sensor Input</source>
        <translation>PF1 Вход датчика скорости</translation>
    </message>
    <message>
        <source>PF2 Fast Charge Switch Input</source>
        <translation>PF2 Вход переключателя быстрого заряда</translation>
    </message>
    <message>
        <source>PF3 Charger Mains AC Sense Input</source>
        <translation>PF3 Вход контроля сети ЗУ</translation>
    </message>
    <message>
        <source>PF4 Ignition Key Input</source>
        <translation>PF4 Вход ключа зажигания</translation>
    </message>
    <message>
        <source>PF5 Heater Enable Output</source>
        <translation>PF5 Выход включения нагревателя</translation>
    </message>
    <message>
        <source>PF6 LED</source>
        <translation>PF6 Светодиод</translation>
    </message>
    <message>
        <source>PF7 Sound Buzzer Output</source>
        <translation>PF7 Выход зуммера</translation>
    </message>
    <message>
        <source>PF8 Battery Low Indication Output</source>
        <translation>PF8 Выход индикации разряда батареи</translation>
    </message>
    <message>
        <source>PF9 Charging Indication Output</source>
        <translation>PF9 Выход индикации заряда</translation>
    </message>
    <message>
        <source>PF10 Charger Enable Output</source>
        <translation>PF10 Выход включения ЗУ</translation>
    </message>
    <message>
        <source>PF11 State of Charge Output</source>
        <translation>PF11 Выход степени заряда</translation>
    </message>
    <message>
        <source>PF12 Battery Contactor Output</source>
        <translation>PF12 Выход контактора батареи</translation>
    </message>
    <message>
        <source>PF13 Battery Fan Output</source>
        <translation>PF13 Выход вентилятора батареи</translation>
    </message>
    <message>
        <source>PF14 Current Sensor Input</source>
        <translation>PF14 Вход датчика тока</translation>
    </message>
    <message>
        <source>PF15 Leakage Sensor Input</source>
        <translation>PF15 Вход датчика утечки</translation>
    </message>
    <message>
        <source>PF16 Power Reduction Output</source>
        <translation>PF16 Выход снижения мощности</translation>
    </message>
    <message>
        <source>PF17 Charging Interlock</source>
        <translation>PF17 Блокировка заряда</translation>
    </message>
    <message>
        <source>PF18 Analog Charger Control Output</source>
        <translation>PF18 Выход аналогового управления ЗУ</translation>
    </message>
    <message>
        <source>PF19 ZVU Boost Charge Output</source>
        <translation>PF19 Выход ZVU форсированного заряда</translation>
    </message>
    <message>
        <source>PF20 ZVU Slow Charge Output</source>
        <translation>PF20 Выход ZVU медленного заряда</translation>
    </message>
    <message>
        <source>PF21 ZVU Buffer Mode Output</source>
        <translation>PF21 Выход ZVU буферного режима</translation>
    </message>
    <message>
        <source>PF22 BMS Failure Output</source>
        <translation>PF22 Выход отказа BMS</translation>
    </message>
    <message>
        <source>PF23 Equalization Enable Output</source>
        <translation>PF23 Выход включения выравнивания</translation>
    </message>
    <message>
        <source>PF24 DC/DC Control Output</source>
        <translation>PF24 Выход управления DC/DC</translation>
    </message>
    <message>
        <source>PF25 Eltek SmartPack Recitfier Limit</source>
        <translation>PF25 Ограничение выпрямителя Eltek SmartPack</translation>
    </message>
    <message>
        <source>PF26 Contactor Pre-charge Output</source>
        <translation>PF26 Выход предзаряда контактора</translation>
    </message>
    <message>
        <source>PF27 Toshiba SCiB Module ICGT Control Output</source>
        <translation>PF27 Выход управления ICGT модуля Toshiba SCiB</translation>
    </message>
    <message>
        <source>Sets the mapped function of the pin.&lt;br&gt;The default function is on top of the list.</source>
        <translation>Функция, назначенная выводу.&lt;br&gt;Функция по умолчанию стоит в списке первой.</translation>
    </message>
    <message>
        <source>Inverts the operation of the pin.</source>
        <translation>Инвертирует работу вывода.</translation>
    </message>
    <message>
        <source>INPUT 1:</source>
        <translation>INPUT 1:</translation>
    </message>
    <message>
        <source>INPUT 2:</source>
        <translation>INPUT 2:</translation>
    </message>
    <message>
        <source>INPUT 3:</source>
        <translation>INPUT 3:</translation>
    </message>
    <message>
        <source>INPUT 4:</source>
        <translation>INPUT 4:</translation>
    </message>
    <message>
        <source>AC SENSE:</source>
        <translation>AC SENSE:</translation>
    </message>
    <message>
        <source>IGN. IN:</source>
        <translation>IGN. IN:</translation>
    </message>
    <message>
        <source>FAST CHG.:</source>
        <translation>FAST CHG.:</translation>
    </message>
    <message>
        <source>CHARGER:</source>
        <translation>CHARGER:</translation>
    </message>
    <message>
        <source>HEATER:</source>
        <translation>HEATER:</translation>
    </message>
    <message>
        <source>BAT. LOW:</source>
        <translation>BAT. LOW:</translation>
    </message>
    <message>
        <source>BUZZER:</source>
        <translation>BUZZER:</translation>
    </message>
    <message>
        <source>CHG. IND.:</source>
        <translation>CHG. IND.:</translation>
    </message>
    <message>
        <source>SPEED IN:</source>
        <translation>SPEED IN:</translation>
    </message>
    <message>
        <source>SOC OUT:</source>
        <translation>SOC OUT:</translation>
    </message>
    <message>
        <source>Activate at:</source>
        <translation>Вкл. при:</translation>
    </message>
    <message>
        <source>Deactivate at:</source>
        <translation>Выкл. при:</translation>
    </message>
    <message>
        <source>Cell Under-Voltage:</source>
        <translation>Недонапряжение элемента:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case minimum cell voltage goes below &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if minimum cell voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Размыкает контактор батареи через вывод PF12 (если назначен), если минимальное напряжение элемента ниже порога &quot;Вкл. при&quot;.&lt;br&gt;Контактор снова замыкается, когда минимальное напряжение элемента выше порога &quot;Выкл. при&quot;. Срабатывание&lt;br&gt;и снятие можно задержать параметрами &quot;Задержка вкл.&quot; и &quot;Задержка выкл.&quot;, т. е.&lt;br&gt;условие срабатывания/снятия должно сохраняться в течение заданной задержки.</translation>
    </message>
    <message>
        <source>Cell Over-Voltage:</source>
        <translation>Перенапряжение элемента:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell voltage goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell voltage goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Размыкает контактор батареи через вывод PF12 (если назначен), если максимальное напряжение элемента выше порога &quot;Вкл. при&quot;.&lt;br&gt;Контактор снова замыкается, когда максимальное напряжение элемента ниже порога &quot;Выкл. при&quot;. Срабатывание&lt;br&gt;и снятие можно задержать параметрами &quot;Задержка вкл.&quot; и &quot;Задержка выкл.&quot;, т. е.&lt;br&gt;условие срабатывания/снятия должно сохраняться в течение заданной задержки.</translation>
    </message>
    <message>
        <source>Discharge Over-Current:</source>
        <translation>Превышение тока разряда:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case discharge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</source>
        <translation>Размыкает контактор батареи через вывод PF12 (если назначен), если ток разряда выше порога &quot;Вкл. при&quot;.&lt;br&gt;Срабатывание и снятие можно задержать параметрами &quot;Задержка вкл.&quot; и &quot;Задержка выкл.&quot;.</translation>
    </message>
    <message>
        <source>Charge Over-Current:</source>
        <translation>Превышение тока заряда:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case charge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</source>
        <translation>Размыкает контактор батареи через вывод PF12 (если назначен), если ток заряда выше порога &quot;Вкл. при&quot;.&lt;br&gt;Срабатывание и снятие можно задержать параметрами &quot;Задержка вкл.&quot; и &quot;Задержка выкл.&quot;.</translation>
    </message>
    <message>
        <source>Cell Over-Heat:</source>
        <translation>Перегрев элемента:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell module temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell module temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Размыкает контактор батареи через вывод PF12 (если назначен), если максимальная температура модулей элементов выше порога &quot;Вкл. при&quot;.&lt;br&gt;Контактор снова замыкается, когда максимальная температура модулей элементов ниже порога &quot;Выкл. при&quot;. Срабатывание&lt;br&gt;и снятие можно задержать параметрами &quot;Задержка вкл.&quot; и &quot;Задержка выкл.&quot;, т. е.&lt;br&gt;условие срабатывания/снятия должно сохраняться в течение заданной задержки.</translation>
    </message>
    <message>
        <source>Cell Module Over-Heat:</source>
        <translation>Перегрев модуля элемента:</translation>
    </message>
    <message>
        <source>No Cell Communication:</source>
        <translation>Нет связи с элементами:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case cell communication is lost.&lt;br&gt;Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.&lt;br&gt;</source>
        <translation>Размыкает контактор батареи через вывод PF12 (если назначен) при потере связи с элементами.&lt;br&gt;Срабатывание и снятие можно задержать параметрами &quot;Задержка вкл.&quot; и &quot;Задержка выкл.&quot;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>If this function is enabled, when charger of any type is connected&lt;br&gt;and there is no cell communication due to deep cell discharge,&lt;br&gt;the charging process will be initiated anyway to try to restore&lt;br&gt;cell communication. For safety, this will continue only for a number&lt;br&gt;of seconds that is equal to the &quot;Rest. duration&quot; parameter value,&lt;br&gt;after that a charging error will be registered.&lt;br&gt;If CAN charger (or any other type of fully controlled charger is &lt;br&gt;used, the current is set to Pre-charge Current.</source>
        <translation>Если функция включена, при подключении зарядного устройства любого типа&lt;br&gt;и отсутствии связи с элементами из-за их глубокого разряда&lt;br&gt;заряд всё равно запускается, чтобы попытаться восстановить&lt;br&gt;связь с элементами. В целях безопасности это длится лишь столько секунд,&lt;br&gt;сколько задано параметром &quot;Длит. восстановления&quot;,&lt;br&gt;после чего регистрируется ошибка заряда.&lt;br&gt;Если используется ЗУ с CAN (или другое полностью управляемое ЗУ &lt;br&gt;ток устанавливается равным току предзаряда.</translation>
    </message>
    <message>
        <source>Restore duration:</source>
        <translation>Длит. восст.:</translation>
    </message>
    <message>
        <source>Insulation Fault:</source>
        <translation>Нарушение изоляции:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case a logic high signal is detected &lt;br&gt;on &quot;PF15 Leakage Sensor Input&quot; pin. This pin should be connected to an insulation fault detection&lt;br&gt;device. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot;&lt;br&gt;parameters.</source>
        <translation>Размыкает контактор батареи через вывод PF12 (если назначен), если обнаружен уровень логической 1 &lt;br&gt;на выводе &quot;PF15 Вход датчика утечки&quot;. Этот вывод подключается к устройству контроля&lt;br&gt;изоляции. Срабатывание и снятие можно задержать параметрами&lt;br&gt;&quot;Задержка вкл.&quot; и &quot;Задержка выкл.&quot;.</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case maximum cell temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The contactor is closed again if maximum cell temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Размыкает контактор батареи через вывод PF12 (если назначен), если максимальная температура элементов выше порога &quot;Вкл. при&quot;.&lt;br&gt;Контактор снова замыкается, когда максимальная температура элементов ниже порога &quot;Выкл. при&quot;. Срабатывание&lt;br&gt;и снятие можно задержать параметрами &quot;Задержка вкл.&quot; и &quot;Задержка выкл.&quot;, т. е.&lt;br&gt;условие срабатывания/снятия должно сохраняться в течение заданной задержки.</translation>
    </message>
    <message>
        <source>No Current Sensor:</source>
        <translation>Нет датчика тока:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case the Control Unit detects that there &lt;br&gt;is no current sensor connected to it. Activation and deactivation can be delayed using &quot;Activation&lt;br&gt;delay&quot; and &quot;Dectivation delay&quot;parameters.</source>
        <translation>Размыкает контактор батареи через вывод PF12 (если назначен), если блок управления обнаруживает, что &lt;br&gt;датчик тока не подключён. Срабатывание и снятие можно задержать параметрами &quot;Activation&lt;br&gt;delay&quot; и &quot;Задержка выкл.&quot;.</translation>
    </message>
    <message>
        <source>AC Presence:</source>
        <translation>Наличие сети AC:</translation>
    </message>
    <message>
        <source>Charger Connected:</source>
        <translation>ЗУ подключено:</translation>
    </message>
    <message>
        <source>Enable or disable Charger Connected cutoff. If enabled, battery contactor (PF12 pin) will be&lt;br&gt;disconnected when charger is connected.</source>
        <translation>Включение или отключение размыкания при подключённом ЗУ. Если включено, контактор батареи (вывод PF12)&lt;br&gt;размыкается при подключении зарядного устройства.</translation>
    </message>
    <message>
        <source>Pack Under-Voltage:</source>
        <translation>Недонапряжение батареи:</translation>
    </message>
    <message>
        <source>Open the battery contactor by using pin PF12 (if assigned) in case pack voltage goes below &quot;Activate at&quot;&lt;br&gt;threshold. The contactor is closed again if pack voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Act. delay&quot; and &quot;Deact. delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Размыкает контактор батареи через вывод PF12 (если назначен), если напряжение батареи ниже порога &quot;Вкл. при&quot;.&lt;br&gt;Контактор снова замыкается, когда напряжение батареи выше порога &quot;Выкл. при&quot;. Срабатывание&lt;br&gt;и снятие можно задержать параметрами &quot;Задержка вкл.&quot; и &quot;Задержка выкл.&quot;, т. е.&lt;br&gt;условие срабатывания/снятия должно сохраняться в течение заданной задержки.</translation>
    </message>
    <message>
        <source>Low Cell Voltage:</source>
        <translation>Низкое напр. элемента:</translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case minimum cell voltage goes below &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if minimum cell voltage goes above &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Включает выход снижения мощности PF16 (если назначен), если минимальное напряжение элемента ниже порога &quot;Вкл. при&quot;.&lt;br&gt;Вывод выключается, когда минимальное напряжение элемента выше порога &quot;Выкл. при&quot;. Включение&lt;br&gt;и выключение можно задержать параметрами &quot;Задержка вкл.&quot; и &quot;Задержка выкл.&quot;, т. е.&lt;br&gt;условие должно сохраняться в течение заданной задержки.</translation>
    </message>
    <message>
        <source>High Discharge Current:</source>
        <translation>Большой ток разряда:</translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case discharge current is above &quot;Activate at&quot;&lt;br&gt;treshold. Activation and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters.</source>
        <translation>Включает выход снижения мощности PF16 (если назначен), если ток разряда выше порога &quot;Вкл. при&quot;.&lt;br&gt;Включение и выключение можно задержать параметрами &quot;Задержка вкл.&quot; и &quot;Задержка выкл.&quot;.</translation>
    </message>
    <message>
        <source>High Cell Temperature:</source>
        <translation>Высокая темп. элемента:</translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case max cell module temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if maximum cell module temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Включает выход снижения мощности PF16 (если назначен), если макс. температура модулей элементов выше порога &quot;Вкл. при&quot;.&lt;br&gt;Вывод выключается, когда максимальная температура модулей элементов ниже порога &quot;Выкл. при&quot;. Включение&lt;br&gt;и выключение можно задержать параметрами &quot;Задержка вкл.&quot; и &quot;Задержка выкл.&quot;, т. е.&lt;br&gt;условие должно сохраняться в течение заданной задержки.</translation>
    </message>
    <message>
        <source>High Cell Module
Temperature:</source>
        <translation>Высокая температура
модуля элемента:</translation>
    </message>
    <message>
        <source>Activate power reduction output pin PF16 (if assigned) in case max cell temperature goes above &quot;Activate at&quot;&lt;br&gt;treshold. The pin is deactivated if maximum cell temperature goes below &quot;Deactivate at&quot; threshold. Both activation&lt;br&gt;and deactivation can be delayed using &quot;Activation delay&quot; and &quot;Dectivation delay&quot; parameters, meaning that the&lt;br&gt;activation/deactivation condition has to persist for as long as the specified delay.</source>
        <translation>Включает выход снижения мощности PF16 (если назначен), если макс. температура элементов выше порога &quot;Вкл. при&quot;.&lt;br&gt;Вывод выключается, когда максимальная температура элементов ниже порога &quot;Выкл. при&quot;. Включение&lt;br&gt;и выключение можно задержать параметрами &quot;Задержка вкл.&quot; и &quot;Задержка выкл.&quot;, т. е.&lt;br&gt;условие должно сохраняться в течение заданной задержки.</translation>
    </message>
    <message>
        <source>If this function is enabled, SOC is adjusted according to cell voltage/SOC table if&lt;br&gt;the battery has been idle for a while in a certain temperature, i.e. the current has&lt;br&gt;been lower than &quot;Current Threhsold&quot; (expressed in percentage from 1C current),&lt;br&gt;minimum cell (or cell module) temperature has been more than &quot;Lower Temperature Threshold&quot;,&lt;br&gt;and maximum cell (or cell module) temperature has been less than &quot;Upper Temperature&lt;br&gt;Threshold&quot; for a period of time that is configurable separately for each region of the&lt;br&gt;cell voltage/SOC table. This period also defines how often the SOC will be adjusted in&lt;br&gt;that region of cell voltage/SOC table - if set to 0, SOC will not be adjusted in that&lt;br&gt;region at all. When the adjusment conditions are met, new SOC value is determined using&lt;br&gt;linear interpolation.&lt;br&gt;This feature is very useful to compensate for the SOC drift in aplications where the&lt;br&gt;battery is not the primary source of energy and does not go through a full charge/discharge&lt;br&gt;cycle while in operation, e.g. high power systems used for peak shaving, solar/wind energy&lt;br&gt;storage systems, etc.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; Default values Cell Voltage/SOC table values are for typical 100Ah LiFePO4 chemistry&lt;br&gt;cells. If this feature is to be used with any other type of cells, the table values should&lt;br&gt;be looked up from the &quot;Discharge curve at 0.5C&quot; graph, which is usually provided in the&lt;br&gt;official manufacturers documentation.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; SOC adjustment by cell voltage is not intended to be the primary alorithm for&lt;br&gt;determining SOC, but rather for complementing the Coulomb counting algorithm and diminishing its&lt;br&gt;limitations, therefore it is by far less accurate on its own, and it is generaly &lt;u&gt;not recommended&lt;/u&gt;&lt;br&gt;to set the adjustment periods lower than it would take to charge/discharge the battery from one SOC&lt;br&gt;point in the table to another (e.g. the adjustment period for the range between 0% and 20% should&lt;br&gt;not be less than 1440 seconds, because it takes 1440 seconds to charge/discharge the battery 20%&lt;br&gt;at a rate of 0.5C).</source>
        <translation>Если функция включена, SOC корректируется по таблице напряжение элемента/SOC, когда&lt;br&gt;батарея некоторое время находилась в покое при определённой температуре, т. е. ток&lt;br&gt;был ниже &quot;Порог тока&quot; (в процентах от тока 1C),&lt;br&gt;минимальная температура элементов (или модулей элементов) была выше &quot;Нижний порог температуры&quot;,&lt;br&gt;а максимальная температура элементов (или модулей элементов) ниже &quot;Верхний порог&lt;br&gt;температуры&quot; в течение времени, задаваемого отдельно для каждой области&lt;br&gt;таблицы напряжение элемента/SOC. Это время определяет и то, как часто SOC корректируется в&lt;br&gt;этой области таблицы: при 0 SOC в этой области&lt;br&gt;не корректируется. При выполнении условий новое значение SOC определяется&lt;br&gt;линейной интерполяцией.&lt;br&gt;Функция полезна для компенсации дрейфа SOC в системах, где&lt;br&gt;батарея не является основным источником энергии и не проходит полный цикл заряда/разряда&lt;br&gt;при работе, например мощные системы сглаживания пиков нагрузки, накопители солнечной/ветровой&lt;br&gt;энергии и т. п.&lt;br&gt;&lt;b&gt;ВНИМАНИЕ!&lt;/b&gt; Значения таблицы напряжение элемента/SOC по умолчанию даны для типичных элементов LiFePO4 100Ah&lt;br&gt;. Для элементов другого типа значения таблицы следует&lt;br&gt;взять из графика &quot;Кривая разряда при 0.5C&quot;, который обычно приводится в&lt;br&gt;официальной документации производителя.&lt;br&gt;&lt;b&gt;ВНИМАНИЕ!&lt;/b&gt; Коррекция SOC по напряжению элемента не предназначена служить основным алгоритмом&lt;br&gt;определения SOC, а лишь дополняет кулоновский счёт, сглаживая его&lt;br&gt;ограничения; сама по себе она гораздо менее точна, и в общем случае &lt;u&gt;не рекомендуется&lt;/u&gt;&lt;br&gt;задавать периоды коррекции меньше, чем время заряда/разряда батареи от одной точки SOC&lt;br&gt;таблицы до другой (например, период для диапазона от 0% до 20% должен быть&lt;br&gt;не меньше 1440 секунд, потому что заряд/разряд батареи на 20% током 0.5C&lt;br&gt;длится 1440 секунд).</translation>
    </message>
    <message>
        <source>If this function is enabled, SOC is adjusted according to cell voltage/SOC table if&lt;br&gt;the battery has been idle for a while in a certain temperature, i.e. the current has&lt;br&gt;been lower than 0.5C, minimum cell (or cell module) temperature has been more than&lt;br&gt;10°C, and maximum cell (or cell module) temperature has been less than 30°C for a period&lt;br&gt;of time that is configurable separately for each region of the cell voltage/SOC table.&lt;br&gt;This period also defines how often the SOC will be adjusted in that region of cell&lt;br&gt;voltage/SOC table - if set to 0, SOC will not be adjusted in that region at all.&lt;br&gt;When the adjusment conditions are met, new SOC value is determined using linear&lt;br&gt;interpolation.&lt;br&gt;This feature is very useful to compensate for the SOC drift in aplications where the&lt;br&gt;battery is not the primary source of energy and does not go through a full charge/discharge&lt;br&gt;cycle while in operation, e.g. high power systems used for peak shaving, solar/wind energy&lt;br&gt;storage systems, etc.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; Default values Cell Voltage/SOC table values are for typical 100Ah LiFePO4 chemistry&lt;br&gt;cells. If this feature is to be used with any other type of cells, the table values should&lt;br&gt;be looked up from the &quot;Discharge curve at 0.5C&quot; graph, which is usually provided in the&lt;br&gt;official manufacturers documentation.&lt;br&gt;&lt;b&gt;NOTE!&lt;/b&gt; SOC adjustment by cell voltage is not intended to be the primary alorithm for&lt;br&gt;determining SOC, but rather for complementing the Coulomb counting algorithm and diminishing its&lt;br&gt;limitations, therefore it is by far less accurate on its own, and it is generaly &lt;u&gt;not recommended&lt;/u&gt;&lt;br&gt;to set the adjustment periods lower than it would take to charge/discharge the battery from one SOC&lt;br&gt;point in the table to another (e.g. the adjustment period for the range between 0% and 20% should&lt;br&gt;not be less than 1440 seconds, because it takes 1440 seconds to charge/discharge the battery 20%&lt;br&gt;at a rate of 0.5C).</source>
        <translation>Если функция включена, SOC корректируется по таблице напряжение элемента/SOC, когда&lt;br&gt;батарея некоторое время находилась в покое при определённой температуре, т. е. ток&lt;br&gt;был ниже 0.5C, минимальная температура элементов (или модулей элементов) выше&lt;br&gt;10°C, а максимальная температура элементов (или модулей элементов) ниже 30°C в течение&lt;br&gt;времени, задаваемого отдельно для каждой области таблицы напряжение элемента/SOC.&lt;br&gt;Это время определяет и то, как часто SOC корректируется в этой области&lt;br&gt;таблицы: при 0 SOC в этой области не корректируется.&lt;br&gt;При выполнении условий новое значение SOC определяется линейной&lt;br&gt;интерполяцией.&lt;br&gt;Функция полезна для компенсации дрейфа SOC в системах, где&lt;br&gt;батарея не является основным источником энергии и не проходит полный цикл заряда/разряда&lt;br&gt;при работе, например мощные системы сглаживания пиков нагрузки, накопители солнечной/ветровой&lt;br&gt;энергии и т. п.&lt;br&gt;&lt;b&gt;ВНИМАНИЕ!&lt;/b&gt; Значения таблицы напряжение элемента/SOC по умолчанию даны для типичных элементов LiFePO4 100Ah&lt;br&gt;. Для элементов другого типа значения таблицы следует&lt;br&gt;взять из графика &quot;Кривая разряда при 0.5C&quot;, который обычно приводится в&lt;br&gt;официальной документации производителя.&lt;br&gt;&lt;b&gt;ВНИМАНИЕ!&lt;/b&gt; Коррекция SOC по напряжению элемента не предназначена служить основным алгоритмом&lt;br&gt;определения SOC, а лишь дополняет кулоновский счёт, сглаживая его&lt;br&gt;ограничения; сама по себе она гораздо менее точна, и в общем случае &lt;u&gt;не рекомендуется&lt;/u&gt;&lt;br&gt;задавать периоды коррекции меньше, чем время заряда/разряда батареи от одной точки SOC&lt;br&gt;таблицы до другой (например, период для диапазона от 0% до 20% должен быть&lt;br&gt;не меньше 1440 секунд, потому что заряд/разряд батареи на 20% током 0.5C&lt;br&gt;длится 1440 секунд).</translation>
    </message>
    <message>
        <source>Cell Voltage at</source>
        <translation>Напряжение элемента при</translation>
    </message>
    <message>
        <source>SOC:  </source>
        <translation>SOC:  </translation>
    </message>
    <message>
        <source>Adjustment Period:</source>
        <translation>Период коррекции:</translation>
    </message>
    <message>
        <source>Reduce SOC at Under-Voltage</source>
        <translation>Снижать SOC при пониж. напряжении</translation>
    </message>
    <message>
        <source>If this function is enabled, SOC is set to a value that can be configured below&lt;br&gt;if &quot;Under-Voltage&quot; power reduction occurs. Also, if &quot;Under-Voltage&quot; protection&lt;br&gt;occurs, SOC is set to 0%</source>
        <translation>Если функция включена, SOC устанавливается в задаваемое ниже значение&lt;br&gt;при снижении мощности &quot;Пониженное напряжение&quot;. При срабатывании защиты &quot;Пониженное напряжение&quot;&lt;br&gt;SOC устанавливается в 0%</translation>
    </message>
    <message>
        <source>SOC at Low Volt. Warn.:</source>
        <translation>SOC при предупр. о низком напр.:</translation>
    </message>
    <message>
        <source>SOC will be set equal to this value when minimum cell voltage reaches &quot;Low Voltage Warning&quot; threshold </source>
        <translation>SOC устанавливается в это значение, когда минимальное напряжение элемента достигает порога &quot;Предупреждение о низком напряжении&quot; </translation>
    </message>
    <message>
        <source>Adjust SOC by Cell Voltage:</source>
        <translation>Коррекция SOC по напряжению:</translation>
    </message>
    <message>
        <source>Lower Temperature Threshold:</source>
        <translation>Нижний порог температуры:</translation>
    </message>
    <message>
        <source>Upper Temperature Threshold:</source>
        <translation>Верхний порог температуры:</translation>
    </message>
    <message>
        <source>Current Threhsold:</source>
        <translation>Порог тока:</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Use Analog Inputs:</source>
        <translation>Аналоговые входы:</translation>
    </message>
    <message>
        <source>Sensor Type:</source>
        <translation>Тип датчика:</translation>
    </message>
    <message>
        <source>There are 2 types of current sensors:&lt;br&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen1 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen1.png&quot;&gt;&lt;/div&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen2 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen2.png&quot;&gt;&lt;/div&gt;</source>
        <translation>Существует 2 типа датчиков тока:&lt;br&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen1 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen1.png&quot;&gt;&lt;/div&gt;&lt;br&gt;&lt;div align=&quot;center&quot; style=&quot;font-size: 12pt;&quot;&gt;Vosk BMS Gen2 Dual Range Current Sensor&lt;br&gt;&lt;img src=&quot;:/images/cs_gen2.png&quot;&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>L Calibration Value:</source>
        <translation>Калибровка L:</translation>
    </message>
    <message>
        <source>L calibrations value of current sensor.&lt;br&gt;This value is written on back of current sensor.</source>
        <translation>Калибровочное значение L датчика тока.&lt;br&gt;Это значение указано на обратной стороне датчика тока.</translation>
    </message>
    <message>
        <source>H  Calibration Value:</source>
        <translation>Калибровка H:</translation>
    </message>
    <message>
        <source>H calibrations value of current sensor.&lt;br&gt;This value is written on back of current sensor.</source>
        <translation>Калибровочное значение H датчика тока.&lt;br&gt;Это значение указано на обратной стороне датчика тока.</translation>
    </message>
    <message>
        <source>Deadzone:</source>
        <translation>Мёртвая зона:</translation>
    </message>
    <message>
        <source>Dead zone of the sensor reading to improve 0 value stability.&lt;br&gt;Use small values in range up to ~10.</source>
        <translation>Мёртвая зона показаний датчика для стабильности нулевого значения.&lt;br&gt;Используйте небольшие значения, примерно до 10.</translation>
    </message>
    <message>
        <source>Reverse Direction:</source>
        <translation>Обратное направление:</translation>
    </message>
    <message>
        <source>Reverses the direction of current sensor.&lt;br&gt;Use this setting to ensure that positive current value is when charging&lt;br&gt;and negative current value is when discharging.</source>
        <translation>Меняет направление датчика тока.&lt;br&gt;Настройте так, чтобы ток при заряде был положительным,&lt;br&gt;а при разряде отрицательным.</translation>
    </message>
    <message>
        <source>Min SoC Output:</source>
        <translation>Мин. выход SOC:</translation>
    </message>
    <message>
        <source>Output PWM signal range corresponding to 0% SOC value.</source>
        <translation>Выходной сигнал ШИМ, соответствующий SOC 0%.</translation>
    </message>
    <message>
        <source>Max SoC Output:</source>
        <translation>Макс. выход SOC:</translation>
    </message>
    <message>
        <source>Output PWM signal range corresponding to 100% SOC value.</source>
        <translation>Выходной сигнал ШИМ, соответствующий SOC 100%.</translation>
    </message>
    <message>
        <source>Energy In/Out Per Year:</source>
        <translation>Энергия вход/выход в год:</translation>
    </message>
    <message>
        <source>kWh/&lt;br&gt;year</source>
        <translation>kWh/&lt;br&gt;год</translation>
    </message>
    <message>
        <source>At Low Temperature:</source>
        <translation>При низкой температуре:</translation>
    </message>
    <message>
        <source>At High Temperature:</source>
        <translation>При высокой температуре:</translation>
    </message>
    <message>
        <source>At Max Temperature:</source>
        <translation>При макс. температуре:</translation>
    </message>
    <message>
        <source>Due to Energy Usage:</source>
        <translation>От расхода энергии:</translation>
    </message>
    <message>
        <source>Due to Ageing:</source>
        <translation>От старения:</translation>
    </message>
    <message>
        <source>Low Temperature:</source>
        <translation>Низкая температура:</translation>
    </message>
    <message>
        <source>Max Temperature:</source>
        <translation>Макс. температура:</translation>
    </message>
    <message>
        <source>Enter login password</source>
        <translation>Введите пароль входа</translation>
    </message>
    <message>
        <source>Level 1 password:</source>
        <translation>Пароль уровня 1:</translation>
    </message>
    <message>
        <source>Level 2 password:</source>
        <translation>Пароль уровня 2:</translation>
    </message>
    <message>
        <source>The password holds a comma or a control character, which cannot be sent. Nothing was sent.</source>
        <translation>Пароль содержит запятую или управляющий символ, который нельзя отправить. Ничего не отправлено.</translation>
    </message>
    <message>
        <source>Set new password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Password must be between 4 to 8 charcters.
Empty string disables password.</source>
        <translation>Пароль должен содержать от 4 до 8 символов.
Пустой пароль отключает защиту.</translation>
    </message>
    <message>
        <source>Password may hold only letters, digits, blanks and printable ASCII signs other than the comma.</source>
        <translation>Пароль может содержать только буквы, цифры, пробелы и печатные символы ASCII, кроме запятой.</translation>
    </message>
    <message>
        <source>Re-enter the password</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Повтор пароля:</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match. Enter again</source>
        <translation>Пароли не совпадают. Введите ещё раз</translation>
    </message>
    <message>
        <source>Login...</source>
        <translation>Вход...</translation>
    </message>
    <message>
        <source>Logout...</source>
        <translation>Выход...</translation>
    </message>
    <message>
        <source>Logout of access level 2</source>
        <translation>Выйти из уровня доступа 2</translation>
    </message>
    <message>
        <source>Loging to access level 2</source>
        <translation>Вход на уровень доступа 2</translation>
    </message>
    <message>
        <source>Log into configuration access mode. NOTE: 10 failed attempts&lt;br&gt;lock out the login access for 10 minutes</source>
        <translation>Вход в режим доступа к настройке. ВНИМАНИЕ: 10 неудачных попыток&lt;br&gt;блокируют вход на 10 минут</translation>
    </message>
    <message>
        <source>Logout of access level 1</source>
        <translation>Выйти из уровня доступа 1</translation>
    </message>
    <message>
        <source>Login with password to enable configuration parameters change.&lt;br&gt;NOTE: 10 failed attempts lock out the login access for 10 minutes</source>
        <translation>Вход с паролем, чтобы изменять параметры настройки.&lt;br&gt;ВНИМАНИЕ: 10 неудачных попыток блокируют вход на 10 минут</translation>
    </message>
    <message>
        <source>Login to access level 1</source>
        <translation>Вход на уровень 1</translation>
    </message>
    <message>
        <source>Login with password to see configuration parameter values and&lt;br&gt;allow firmware updating. NOTE: 10 failed attempts lock out the&lt;br&gt;login access for 10 minutes</source>
        <translation>Вход с паролем, чтобы видеть параметры настройки и&lt;br&gt;обновлять прошивку. ВНИМАНИЕ: 10 неудачных попыток блокируют&lt;br&gt;вход на 10 минут</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>ВНИМАНИЕ!</translation>
    </message>
    <message>
        <source>Charging is in progress, and the action 
you are trying to execute may cause 
undefined behavior. Please disconnect the 
charger before configuring any parameters.</source>
        <translation>Идёт заряд, и выполняемое действие 
может привести к непредсказуемому 
поведению. Отключите 
зарядное устройство перед настройкой параметров.</translation>
    </message>
    <message>
        <source>Master/Slave</source>
        <translation>Ведущий/ведомый</translation>
    </message>
    <message>
        <source>Enter the calibration temperature to set</source>
        <translation>Введите температуру калибровки</translation>
    </message>
    <message>
        <source>Enter the SoC to set</source>
        <translation>Введите SOC</translation>
    </message>
    <message>
        <source>State of Charge:</source>
        <translation>Степень заряда:</translation>
    </message>
    <message>
        <source>Do you really want to reset the BMS?</source>
        <translation>Действительно перезапустить BMS?</translation>
    </message>
    <message>
        <source>Do you really want to restore factory defaults?</source>
        <translation>Действительно восстановить заводские настройки?</translation>
    </message>
    <message>
        <source>CAN Devices</source>
        <translation>CAN-устройства</translation>
    </message>
    <message>
        <source>Toshiba SCiB</source>
        <translation>Toshiba SCiB</translation>
    </message>
    <message>
        <source>Eltek Flatpack2 Recitifier</source>
        <translation>Выпрямитель Eltek Flatpack2</translation>
    </message>
    <message>
        <source>Zivan Q9 charger</source>
        <translation>Зарядное устройство Zivan Q9</translation>
    </message>
    <message>
        <source>Zivan RE charger</source>
        <translation>Зарядное устройство Zivan RE</translation>
    </message>
    <message>
        <source>G-POWER EV33 Charger</source>
        <translation>Зарядное устройство G-POWER EV33</translation>
    </message>
    <message>
        <source>EDN Charger</source>
        <translation>Зарядное устройство EDN</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общее</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряд</translation>
    </message>
    <message>
        <source>Battery Pack</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>SOC</source>
        <translation>SOC</translation>
    </message>
    <message>
        <source>Pin Mapping</source>
        <translation>Назначение выводов</translation>
    </message>
    <message>
        <source>%p% Completed</source>
        <translation>Выполнено %p%</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Loading parameters from BMS...</source>
        <translation>Загрузка параметров из BMS...</translation>
    </message>
    <message>
        <source>Warning: Allowed Disbalance values smaller than 0.05V might cause long balancing cycle times</source>
        <translation>Внимание: допустимый разбаланс меньше 0.05V может сильно удлинить циклы балансировки</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Login with password to enable configuration parameters change.</source>
        <translation>Вход с паролем, чтобы изменять параметры настройки.</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Задать пароль...</translation>
    </message>
    <message>
        <source>Sets the configuration protection password. Must be logged in first.&lt;br&gt;Password must be from 4 to 8 characters long.&lt;br&gt;Enter empty password to disable it.</source>
        <translation>Задаёт пароль защиты настройки. Сначала нужно войти.&lt;br&gt;Пароль должен содержать от 4 до 8 символов.&lt;br&gt;Пустой пароль отключает защиту.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Saves the active configuration to local file.</source>
        <translation>Сохраняет текущую конфигурацию в локальный файл.</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Загрузить...</translation>
    </message>
    <message>
        <source>Loads the active configuration to local file.</source>
        <translation>Загружает конфигурацию из локального файла.</translation>
    </message>
    <message>
        <source>Defaults...</source>
        <translation>По умолчанию...</translation>
    </message>
    <message>
        <source>Restores factory default configuration of BMS.</source>
        <translation>Восстанавливает заводскую конфигурацию BMS.</translation>
    </message>
    <message>
        <source>Reset BMS</source>
        <translation>Перезапуск BMS</translation>
    </message>
    <message>
        <source>Resets the BMS Control Unit.</source>
        <translation>Перезапускает блок управления BMS.</translation>
    </message>
    <message>
        <source>Pin Name</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Assigned Pin Function</source>
        <translation>Назначенная функция</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>Another CAN operation is running. Try again when it has finished.</source>
        <translation>Выполняется другая операция CAN. Повторите после её завершения.</translation>
    </message>
    <message>
        <source>The control unit did not enter configuration mode.</source>
        <translation>Блок управления не перешёл в режим настройки.</translation>
    </message>
    <message>
        <source>The string table holds %1 modules with %2 cells; at most %3 modules with %4 cells can be configured.</source>
        <translation>Таблица ветвей содержит %1 модулей с %2 элементами; настроить можно не более %3 модулей с %4 элементами.</translation>
    </message>
    <message>
        <source>Total cell count is greated that 512</source>
        <translation>Общее число элементов больше 512</translation>
    </message>
    <message>
        <source>Configuration changed: commit new configuration</source>
        <translation>Конфигурация изменена: примените новую конфигурацию</translation>
    </message>
    <message>
        <source>Commit CAN Device Discovery first</source>
        <translation>Сначала примените обнаружение CAN-устройств</translation>
    </message>
    <message>
        <source>Reconfigure the devices on internal CAN bus.</source>
        <translation>Перенастраивает устройства на внутренней шине CAN.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... и ещё %1.</translation>
    </message>
    <message>
        <source>Open Configuration File</source>
        <translation>Открыть файл конфигурации</translation>
    </message>
    <message>
        <source>BMS Configuratation File (*.bcf)</source>
        <translation>Файл конфигурации BMS (*.bcf)</translation>
    </message>
    <message>
        <source>Bad configuration file format!</source>
        <translation>Неверный формат файла конфигурации!</translation>
    </message>
    <message>
        <source>Nothing was sent to the unit.</source>
        <translation>В устройство ничего не отправлено.</translation>
    </message>
    <message>
        <source>This file logs in to the unit.</source>
        <translation>Этот файл выполняет вход в устройство.</translation>
    </message>
    <message>
        <source>Send its login password?</source>
        <translation>Отправить пароль входа из файла?</translation>
    </message>
    <message>
        <source>This file removes the unit password.</source>
        <translation>Этот файл удаляет пароль устройства.</translation>
    </message>
    <message>
        <source>This file sets the unit password.</source>
        <translation>Этот файл задаёт пароль устройства.</translation>
    </message>
    <message>
        <source>Send its password line?</source>
        <translation>Отправить строку пароля из файла?</translation>
    </message>
    <message>
        <source>The password of this file will not be sent.</source>
        <translation>Пароль из этого файла не будет отправлен.</translation>
    </message>
    <message>
        <source>Load the rest of the file without it?</source>
        <translation>Загрузить остальную часть файла без пароля?</translation>
    </message>
    <message>
        <source>The unit confirmed these parameters with other values than the file holds:</source>
        <translation>Устройство подтвердило эти параметры со значениями, отличными от файла:</translation>
    </message>
    <message>
        <source>The password in this file is for login level %1; you are logged in at level %2.</source>
        <translation>Пароль в этом файле для уровня доступа %1; вы вошли на уровне %2.</translation>
    </message>
    <message>
        <source>Protected password</source>
        <translation>Защищённый пароль</translation>
    </message>
    <message>
        <source>Passphrase of the password in this file:</source>
        <translation>Парольная фраза пароля в этом файле:</translation>
    </message>
    <message>
        <source>The passphrase is wrong, or the password line was changed.</source>
        <translation>Парольная фраза неверна, или строка пароля была изменена.</translation>
    </message>
    <message>
        <source>The password line of this file cannot be used.</source>
        <translation>Строку пароля из этого файла использовать нельзя.</translation>
    </message>
    <message>
        <source>Loading parameters to BMS...</source>
        <translation>Загрузка параметров в BMS...</translation>
    </message>
    <message>
        <source>Loading stopped at line %1: the unit did not confirm parameter 0x%2. The lines before it are in the unit; it was not restarted.</source>
        <translation>Загрузка остановлена на строке %1: устройство не подтвердило параметр 0x%2. Предыдущие строки записаны в устройство; оно не перезапускалось.</translation>
    </message>
    <message>
        <source>Parameter 0x%1: file %2, unit %3</source>
        <translation>Параметр 0x%1: файл %2, устройство %3</translation>
    </message>
    <message>
        <source>The parameters have not been read from the unit completely.</source>
        <translation>Параметры прочитаны из устройства не полностью.</translation>
    </message>
    <message>
        <source>Save Configuration File</source>
        <translation>Сохранить файл конфигурации</translation>
    </message>
    <message>
        <source>BMS Configuration File (*.bcf)</source>
        <translation>Файл конфигурации BMS (*.bcf)</translation>
    </message>
    <message>
        <source>Do you want to include the current sensor calibration parameters into configuration file?</source>
        <translation>Включить в файл конфигурации параметры калибровки датчика тока?</translation>
    </message>
    <message>
        <source>Do you want to include the State of Charge value into configuration file?</source>
        <translation>Включить в файл конфигурации значение степени заряда?</translation>
    </message>
    <message>
        <source>Enter the SoC to save</source>
        <translation>Введите SoC для сохранения</translation>
    </message>
    <message>
        <source>State of Charge [%]:</source>
        <translation>Степень заряда [%]:</translation>
    </message>
    <message>
        <source>Do you want to include the password into configuration file?</source>
        <translation>Включить пароль в файл конфигурации?</translation>
    </message>
    <message>
        <source>Could not write the file!</source>
        <translation>Не удалось записать файл!</translation>
    </message>
    <message>
        <source>Enter the password to save</source>
        <translation>Введите пароль для сохранения</translation>
    </message>
    <message>
        <source>Password must be 4 to 8 printable ASCII characters without a comma.</source>
        <translation>Пароль должен состоять из 4–8 печатных символов ASCII без запятой.</translation>
    </message>
    <message>
        <source>Protect the password</source>
        <translation>Защита пароля</translation>
    </message>
    <message>
        <source>Passphrase that protects the password in the file (at least %1 characters):</source>
        <translation>Парольная фраза для защиты пароля в файле (не менее %1 символов):</translation>
    </message>
    <message>
        <source>The passphrase must have at least %1 characters.</source>
        <translation>Парольная фраза должна содержать не менее %1 символов.</translation>
    </message>
    <message>
        <source>Re-enter the passphrase:</source>
        <translation>Повтор парольной фразы:</translation>
    </message>
    <message>
        <source>Passphrases don&apos;t match. Enter again</source>
        <translation>Парольные фразы не совпадают. Введите ещё раз</translation>
    </message>
    <message>
        <source>The password could not be protected; the file is saved without it.</source>
        <translation>Не удалось защитить пароль; файл сохраняется без пароля.</translation>
    </message>
    <message>
        <source>The unit&apos;s serial number is not known.</source>
        <translation>Серийный номер устройства неизвестен.</translation>
    </message>
    <message>
        <source>The settings hold the configuration of unit %1, kept over its firmware update and not yet loaded back. Replace it by this unit&apos;s configuration?</source>
        <translation>В настройках хранится конфигурация устройства %1, сохранённая на время обновления его прошивки и ещё не загруженная обратно. Заменить её конфигурацией этого устройства?</translation>
    </message>
    <message>
        <source>The configuration could not be stored in the settings.</source>
        <translation>Не удалось сохранить конфигурацию в настройках.</translation>
    </message>
    <message>
        <source>Parameter 0x%1: the stored value &quot;%2&quot; is unreadable and was not sent</source>
        <translation>Параметр 0x%1: сохранённое значение &quot;%2&quot; нечитаемо и не отправлено</translation>
    </message>
    <message>
        <source>Parameter 0x%1: stored %2, the unit did not answer</source>
        <translation>Параметр 0x%1: сохранено %2, устройство не ответило</translation>
    </message>
    <message>
        <source>Parameter 0x%1: stored %2, the unit reported %3</source>
        <translation>Параметр 0x%1: сохранено %2, устройство сообщило %3</translation>
    </message>
    <message>
        <source>The configuration could not be loaded back into the unit.</source>
        <translation>Не удалось загрузить конфигурацию обратно в устройство.</translation>
    </message>
    <message>
        <source>The stored configuration is kept and loaded again at the next connection (attempt %1 of %2).</source>
        <translation>Сохранённая конфигурация остаётся и будет загружена снова при следующем подключении (попытка %1 из %2).</translation>
    </message>
    <message>
        <source>This was attempt %1; the unit will not be reset for it again. Save the stored configuration as a configuration file, to load it by hand?</source>
        <translation>Это была попытка %1; устройство больше не будет для этого сбрасываться. Сохранить конфигурацию в файл конфигурации, чтобы загрузить её вручную?</translation>
    </message>
    <message>
        <source>The configuration was loaded back into the unit. It confirmed these parameters with other values than were stored:</source>
        <translation>Конфигурация загружена обратно в устройство. Оно подтвердило эти параметры со значениями, отличными от сохранённых:</translation>
    </message>
    <message>
        <source>Press &quot;Discover devices&quot; first</source>
        <translation>Сначала нажмите &quot;Поиск устройств&quot;</translation>
    </message>
    <message>
        <source>Heater And Fan Control</source>
        <translation>Управление нагревателем и вентилятором</translation>
    </message>
    <message>
        <source>Climate Control</source>
        <translation>Климат-контроль</translation>
    </message>
    <message>
        <source>Brenq Climate Control</source>
        <translation>Климат-контроль Brenq</translation>
    </message>
    <message>
        <source>Battery Contactor Control</source>
        <translation>Управление контактором батареи</translation>
    </message>
    <message>
        <source>DC/DC Converter Control</source>
        <translation>Управление преобразователем DC/DC</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Снижение мощности</translation>
    </message>
    <message>
        <source>Individual Cell</source>
        <translation>Отдельный элемент</translation>
    </message>
    <message>
        <source>Calibrate Cells Temperature ...</source>
        <translation>Калибровка температуры элементов ...</translation>
    </message>
    <message>
        <source>Sends the calibration command to cell modules to set the temperature value&lt;br&gt;</source>
        <translation>Отправляет модулям элементов команду калибровки для установки значения температуры&lt;br&gt;</translation>
    </message>
    <message>
        <source>Calibrate External Temperature ...</source>
        <translation>Калибровка внешней температуры ...</translation>
    </message>
    <message>
        <source>Recalibrates temperature curve of external thermistor</source>
        <translation>Перекалибровка температурной кривой внешнего термистора</translation>
    </message>
    <message>
        <source>Unconfigured List</source>
        <translation>Ненастроенные устройства</translation>
    </message>
    <message>
        <source>Runtime Error</source>
        <translation>Ошибка выполнения</translation>
    </message>
    <message>
        <source>Error: Could not load charge curve image</source>
        <translation>Ошибка: не удалось загрузить изображение кривой заряда</translation>
    </message>
    <message>
        <source>Cell Charging Parameters</source>
        <translation>Параметры заряда элементов</translation>
    </message>
    <message>
        <source>Charger Parameters</source>
        <translation>Параметры ЗУ</translation>
    </message>
    <message>
        <source>Margen Inverter Specific Parameters</source>
        <translation>Параметры инвертора Margen</translation>
    </message>
    <message>
        <source>Charging Stage Duration Parameters</source>
        <translation>Параметры длительности стадий заряда</translation>
    </message>
    <message>
        <source>Data Transmission to Display Period</source>
        <translation>Период передачи на дисплей</translation>
    </message>
    <message>
        <source>Cell Communication Parameters</source>
        <translation>Параметры связи с элементами</translation>
    </message>
    <message>
        <source>BMS CAN Bus Parameters</source>
        <translation>Параметры шины CAN BMS</translation>
    </message>
    <message>
        <source>Distance Parameters</source>
        <translation>Параметры пробега</translation>
    </message>
    <message>
        <source>CAN Group Module Parameters</source>
        <translation>Параметры модулей групп CAN</translation>
    </message>
    <message>
        <source>Master/Slave Parameters</source>
        <translation>Параметры ведущий/ведомый</translation>
    </message>
    <message>
        <source>CAN Splitter Parameters</source>
        <translation>Параметры CAN-разветвителя</translation>
    </message>
    <message>
        <source>Set Date and Time of BMS...</source>
        <translation>Установить дату и время BMS...</translation>
    </message>
    <message>
        <source>Sets the date and time of BMS internal clock.</source>
        <translation>Устанавливает дату и время внутренних часов BMS.</translation>
    </message>
    <message>
        <source>State of Charge (SoC) parameters</source>
        <translation>Параметры степени заряда (SoC)</translation>
    </message>
    <message>
        <source>Cell Voltage/SOC Table</source>
        <translation>Таблица напряжения элемента/SOC</translation>
    </message>
    <message>
        <source>Current Sensor</source>
        <translation>Датчик тока</translation>
    </message>
    <message>
        <source>SOC OUT Signal Parameters</source>
        <translation>Параметры сигнала SOC OUT</translation>
    </message>
    <message>
        <source>State of Health (SoH) parameters</source>
        <translation>Параметры состояния здоровья (SoH)</translation>
    </message>
    <message>
        <source>Degradation Coeficients</source>
        <translation>Коэффициенты деградации</translation>
    </message>
    <message>
        <source>Temperature Thresholds</source>
        <translation>Пороги температуры</translation>
    </message>
    <message>
        <source>Set State of Charge...</source>
        <translation>Установить степень заряда...</translation>
    </message>
    <message>
        <source>Sets the initial State of Charge of the pack.</source>
        <translation>Устанавливает начальную степень заряда батареи.</translation>
    </message>
    <message>
        <source>Reset Current to 0</source>
        <translation>Обнулить ток</translation>
    </message>
    <message>
        <source>Resets current sensor to zero which compensates for surrounding magnetic fields</source>
        <translation>Обнуляет датчик тока, компенсируя окружающие магнитные поля</translation>
    </message>
    <message>
        <source>Unconfigured Device List</source>
        <translation>Список ненастроенных устройств</translation>
    </message>
    <message>
        <source>the protected password line has an unknown form</source>
        <translation>строка защищённого пароля имеет неизвестный формат</translation>
    </message>
    <message>
        <source>the protected password line names no login level 1 or 2</source>
        <translation>строка защищённого пароля не указывает уровень доступа 1 или 2</translation>
    </message>
    <message>
        <source>the protected password line asks for an unsupported key derivation</source>
        <translation>строка защищённого пароля требует неподдерживаемого формирования ключа</translation>
    </message>
    <message>
        <source>the protected password line is damaged</source>
        <translation>строка защищённого пароля повреждена</translation>
    </message>
    <message>
        <source>the parameter identifier is not four hexadecimal digits</source>
        <translation>идентификатор параметра — не четыре шестнадцатеричные цифры</translation>
    </message>
    <message>
        <source>the parameter value is not a hexadecimal number of up to eight digits</source>
        <translation>значение параметра — не шестнадцатеричное число до восьми цифр</translation>
    </message>
    <message>
        <source>parameter %1 takes exactly %2 hexadecimal digits</source>
        <translation>параметр %1 требует ровно %2 шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>файл больше 1 MiB</translation>
    </message>
    <message>
        <source>the file has fewer than two lines</source>
        <translation>в файле меньше двух строк</translation>
    </message>
    <message>
        <source>the file does not begin with &quot;BMSCFG&quot;</source>
        <translation>файл не начинается с &quot;BMSCFG&quot;</translation>
    </message>
    <message>
        <source>the file was not saved from a %1 unit</source>
        <translation>файл сохранён не с %1 устройства</translation>
    </message>
    <message>
        <source>known</source>
        <translation>известного</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>строка длиннее %1 символов</translation>
    </message>
    <message>
        <source>a second protected password line</source>
        <translation>вторая строка защищённого пароля</translation>
    </message>
    <message>
        <source>the line holds characters outside printable ASCII</source>
        <translation>строка содержит символы вне печатного ASCII</translation>
    </message>
    <message>
        <source>the state of charge is not two hexadecimal digits up to 64 (100 %)</source>
        <translation>степень заряда — не две шестнадцатеричные цифры до 64 (100 %)</translation>
    </message>
    <message>
        <source>the login line holds no password that can be sent</source>
        <translation>строка входа не содержит пароля, который можно отправить</translation>
    </message>
    <message>
        <source>the password is not 4 to 8 printable ASCII characters without a comma</source>
        <translation>пароль — не 4–8 печатных символов ASCII без запятой</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no configuration line: a file may only set parameters, the state of charge and the password</source>
        <translation>&quot;%1&quot; — не строка конфигурации: файл может задавать только параметры, степень заряда и пароль</translation>
    </message>
    <message>
        <source>Discover devices</source>
        <translation>Поиск устройств</translation>
    </message>
    <message>
        <source>Discover devices on CAN bus.</source>
        <translation>Поиск устройств на шине CAN.</translation>
    </message>
    <message>
        <source>Number of parallel strings:</source>
        <translation>Число параллельных ветвей:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
    <message>
        <source>Sends new calibration values to specified module</source>
        <translation>Отправляет новые калибровочные значения указанному модулю</translation>
    </message>
    <message>
        <source>Reset calibration</source>
        <translation>Сбросить калибровку</translation>
    </message>
    <message>
        <source>Restores calibration values to default ones</source>
        <translation>Восстанавливает калибровочные значения по умолчанию</translation>
    </message>
    <message>
        <source>Enter curve data</source>
        <translation>Ввести данные кривой</translation>
    </message>
    <message>
        <source>This function lets you to import your own negative temperature coefficient (NTC) type thermistor values.&lt;br&gt;Insert resistance values under &apos;Resistance&apos; column corresponding to temperature and hit &apos;Confirm&apos; button.&lt;br&gt;After importing new curve values, you can calibrate its curve by dragging coefficient sliders or simply &lt;br&gt;putting values inside boxes near them.</source>
        <translation>Эта функция позволяет импортировать значения собственного термистора типа NTC (с отрицательным температурным коэффициентом).&lt;br&gt;Введите значения сопротивления в столбец &apos;Сопротивление&apos; напротив соответствующих температур и нажмите &apos;Подтвердить&apos;.&lt;br&gt;После импорта новой кривой её можно откалибровать, перемещая ползунки коэффициентов или просто &lt;br&gt;вводя значения в поля рядом с ними.</translation>
    </message>
    <message>
        <source>Module ID:</source>
        <translation>ID модуля:</translation>
    </message>
    <message>
        <source>Specify ID value of desired module. &lt;br&gt;Calibration will be performed only on this module.</source>
        <translation>Укажите ID нужного модуля. &lt;br&gt;Калибровка будет выполнена только для этого модуля.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Determines whether calibration should be performed on all modules or not.</source>
        <translation>Определяет, выполнять ли калибровку для всех модулей.</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>Коэффициенты</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>Температура, °C</translation>
    </message>
    <message>
        <source>Resistance, Ω</source>
        <translation>Сопротивление, Ω</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>10-bit ADC</source>
        <translation>АЦП 10 бит</translation>
    </message>
    <message>
        <source>Original thermistor curve</source>
        <translation>Исходная кривая термистора</translation>
    </message>
    <message>
        <source>New thermistor curve</source>
        <translation>Новая кривая термистора</translation>
    </message>
    <message>
        <source>Master/Slave Configuration</source>
        <translation>Конфигурация ведущий/ведомый</translation>
    </message>
    <message>
        <source>Current Deviation</source>
        <translation>Отклонение тока</translation>
    </message>
    <message>
        <source>CAN Splitter Configuration</source>
        <translation>Настройка CAN-разветвителя</translation>
    </message>
    <message>
        <source>Protections and Reductions</source>
        <translation>Защиты и снижение мощности</translation>
    </message>
    <message>
        <source>BMS List</source>
        <translation>Список BMS</translation>
    </message>
    <message>
        <source>Parallel:</source>
        <translation>Параллельно:</translation>
    </message>
    <message>
        <source>Series:</source>
        <translation>Последовательно:</translation>
    </message>
    <message>
        <source>Commit configuration</source>
        <translation>Применить конфигурацию</translation>
    </message>
    <message>
        <source>Update CAN Splitter configuration.</source>
        <translation>Обновить конфигурацию CAN-разветвителя.</translation>
    </message>
    <message>
        <source>parameter %1 is unknown to this program</source>
        <translation>параметр %1 неизвестен этой программе</translation>
    </message>
    <message>
        <source>%1, serial number %2</source>
        <translation>%1, серийный номер %2</translation>
    </message>
    <message>
        <source>These CAN devices did not take the new CAN speed and may still run at the old one:
%1</source>
        <translation>Эти CAN-устройства не приняли новую скорость CAN и, возможно, ещё работают на прежней:
%1</translation>
    </message>
</context>
<context>
    <name>DateTimeEntryDlg</name>
    <message>
        <source>Sets the date and time of BMS.</source>
        <translation>Устанавливает дату и время BMS.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DisplayUnit</name>
    <message>
        <source>The setting &quot;%1&quot; must hold exactly 16 Latin-1 characters. No image can be opened until it is corrected.</source>
        <translation>Параметр &quot;%1&quot; должен содержать ровно 16 символов Latin-1. Пока он не исправлен, образ открыть нельзя.</translation>
    </message>
    <message>
        <source>BMS Display Unit - Disconnected</source>
        <translation>Дисплей BMS — отключён</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Версия прошивки:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Серийный номер:</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Release date:</source>
        <translation>Дата выпуска:</translation>
    </message>
    <message>
        <source>Upload image</source>
        <translation>Загрузить образ</translation>
    </message>
    <message>
        <source>Start upgrade</source>
        <translation>Начать обновление</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Контраст:</translation>
    </message>
    <message>
        <source>Sleep after:</source>
        <translation>Сон через:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Temperature units</source>
        <translation>Единицы температуры</translation>
    </message>
    <message>
        <source>Celsius, ° C</source>
        <translation>Цельсий, ° C</translation>
    </message>
    <message>
        <source>Fahrenheit, ° F</source>
        <translation>Фаренгейт, ° F</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Режим дисплея</translation>
    </message>
    <message>
        <source>Electric vehicle</source>
        <translation>Электромобиль</translation>
    </message>
    <message>
        <source>Energy storage</source>
        <translation>Накопитель энергии</translation>
    </message>
    <message>
        <source>BMS Display Unit - Connected</source>
        <translation>Дисплей BMS — подключён</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Открыть образ</translation>
    </message>
    <message>
        <source>Image files *.img</source>
        <translation>Файлы образов *.img</translation>
    </message>
    <message>
        <source>Runtime error</source>
        <translation>Ошибка выполнения</translation>
    </message>
    <message>
        <source>Cannot open </source>
        <translation>Файл </translation>
    </message>
    <message>
        <source> file.</source>
        <translation> не удаётся открыть.</translation>
    </message>
    <message>
        <source>Incorrect firmware file</source>
        <translation>Неверный файл прошивки</translation>
    </message>
    <message>
        <source>Provided firmware file is invalid.</source>
        <translation>Указанный файл прошивки недействителен.</translation>
    </message>
    <message>
        <source>Trying to boot device application... (%1/%2)</source>
        <translation>Запуск приложения устройства... (%1/%2)</translation>
    </message>
    <message>
        <source>Device flash memory is corrupted. Please upgrade firmware.</source>
        <translation>Флеш-память устройства повреждена. Обновите прошивку.</translation>
    </message>
    <message>
        <source>Firmware upgrade failed. The old firmware is still running.</source>
        <translation>Обновление прошивки не удалось. Работает прежняя прошивка.</translation>
    </message>
</context>
<context>
    <name>ExternalComponentsPage</name>
    <message>
        <source>Display Unit</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Bluetooth Module</source>
        <translation>Модуль Bluetooth</translation>
    </message>
    <message>
        <source>Back to list</source>
        <translation>Назад к списку</translation>
    </message>
</context>
<context>
    <name>MyEventsView</name>
    <message>
        <source>Date / Time</source>
        <translation>Дата / время</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Доп. сведения</translation>
    </message>
    <message>
        <source>BMS Started</source>
        <translation>BMS запущена</translation>
    </message>
    <message>
        <source>Lost communication to cells</source>
        <translation>Потеряна связь с элементами</translation>
    </message>
    <message>
        <source>Established communication to cells</source>
        <translation>Установлена связь с элементами</translation>
    </message>
    <message>
        <source>Cells voltage critically low</source>
        <translation>Напряжение элементов критически низкое</translation>
    </message>
    <message>
        <source>Critically low cell voltage recovered</source>
        <translation>Критически низкое напряжение элементов устранено</translation>
    </message>
    <message>
        <source>Cells voltage critically high</source>
        <translation>Напряжение элементов критически высокое</translation>
    </message>
    <message>
        <source>Critical high voltage recovered</source>
        <translation>Критически высокое напряжение устранено</translation>
    </message>
    <message>
        <source>Discharge current critically high</source>
        <translation>Ток разряда критически высокий</translation>
    </message>
    <message>
        <source>Discharge critical high current recovered</source>
        <translation>Критический ток разряда устранён</translation>
    </message>
    <message>
        <source>Charge current critically high</source>
        <translation>Ток заряда критически высокий</translation>
    </message>
    <message>
        <source>Charge critical high current recovered</source>
        <translation>Критический ток заряда устранён</translation>
    </message>
    <message>
        <source>Cells temperature critically high</source>
        <translation>Температура элементов критически высокая</translation>
    </message>
    <message>
        <source>Critical high temperature recovered</source>
        <translation>Критически высокая температура устранена</translation>
    </message>
    <message>
        <source>Leakage detected</source>
        <translation>Обнаружена утечка</translation>
    </message>
    <message>
        <source>Leakage recovered</source>
        <translation>Утечка устранена</translation>
    </message>
    <message>
        <source>Warning: Low voltage - reducing power</source>
        <translation>Предупреждение: низкое напряжение — снижение мощности</translation>
    </message>
    <message>
        <source>Power reduction due to low voltage recovered</source>
        <translation>Снижение мощности из-за низкого напряжения снято</translation>
    </message>
    <message>
        <source>Warning: High current - reducing power</source>
        <translation>Предупреждение: большой ток — снижение мощности</translation>
    </message>
    <message>
        <source>Power reduction due to high current recovered</source>
        <translation>Снижение мощности из-за большого тока снято</translation>
    </message>
    <message>
        <source>Warning: High temperature - reducing power</source>
        <translation>Предупреждение: высокая температура — снижение мощности</translation>
    </message>
    <message>
        <source>Power reduction due to high temperature recovered</source>
        <translation>Снижение мощности из-за высокой температуры снято</translation>
    </message>
    <message>
        <source>Charger connected</source>
        <translation>ЗУ подключено</translation>
    </message>
    <message>
        <source>Charger disconnected</source>
        <translation>ЗУ отключено</translation>
    </message>
    <message>
        <source>Started pre-heating stage</source>
        <translation>Начата стадия предварительного нагрева</translation>
    </message>
    <message>
        <source>Started pre-charging stage</source>
        <translation>Начата стадия предзаряда</translation>
    </message>
    <message>
        <source>Started main charging stage</source>
        <translation>Начата стадия основного заряда</translation>
    </message>
    <message>
        <source>Started balancing stage</source>
        <translation>Начата стадия балансировки</translation>
    </message>
    <message>
        <source>Charging finished</source>
        <translation>Заряд завершён</translation>
    </message>
    <message>
        <source>Charging error occurred</source>
        <translation>Произошла ошибка заряда</translation>
    </message>
    <message>
        <source>Retrying charging</source>
        <translation>Повторная попытка заряда</translation>
    </message>
    <message>
        <source>Restarting charging</source>
        <translation>Возобновление заряда</translation>
    </message>
    <message>
        <source>Master/Slave configuration mismatch detected</source>
        <translation>Обнаружено несоответствие конфигурации ведущий/ведомый</translation>
    </message>
    <message>
        <source>Master/Slave configuration mismatch recovered</source>
        <translation>Несоответствие конфигурации ведущий/ведомый устранено</translation>
    </message>
    <message>
        <source>Master/Slave configuration error</source>
        <translation>Ошибка конфигурации ведущий/ведомый</translation>
    </message>
    <message>
        <source>Master/Slave configuration error recovered</source>
        <translation>Ошибка конфигурации ведущий/ведомый устранена</translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus malfunction detected</source>
        <translation>Ведущий/ведомый: обнаружены сбои общей шины CAN</translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus malfunction recovered</source>
        <translation>Ведущий/ведомый: сбои общей шины CAN устранены</translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus failure detected</source>
        <translation>Ведущий/ведомый: обнаружен отказ общей шины CAN</translation>
    </message>
    <message>
        <source>Master/Slave common CAN bus failure recovered</source>
        <translation>Ведущий/ведомый: отказ общей шины CAN устранён</translation>
    </message>
    <message>
        <source>Master/Slave internal CAN bus failure detected</source>
        <translation>Ведущий/ведомый: обнаружен отказ внутренней шины CAN</translation>
    </message>
    <message>
        <source>Master/Slave internal CAN bus failure recovered</source>
        <translation>Ведущий/ведомый: отказ внутренней шины CAN устранён</translation>
    </message>
    <message>
        <source>Cell temperature critically high</source>
        <translation>Температура элемента критически высокая</translation>
    </message>
    <message>
        <source>Critically high cell temperature recovered</source>
        <translation>Критически высокая температура элемента устранена</translation>
    </message>
    <message>
        <source>Warning: High cell temperature - reducing power</source>
        <translation>Предупр.: высокая темп. элемента — снижение мощности</translation>
    </message>
    <message>
        <source>Power reduction due to high cell temperature recovered</source>
        <translation>Снижение мощности (высокая темп. элемента) снято</translation>
    </message>
    <message>
        <source>No current sensor detected</source>
        <translation>Датчик тока не обнаружен</translation>
    </message>
    <message>
        <source>Detected current sensor</source>
        <translation>Датчик тока обнаружен</translation>
    </message>
    <message>
        <source>Pack voltage critically low</source>
        <translation>Напряжение батареи критически низкое</translation>
    </message>
    <message>
        <source>Critically low pack voltage recovered</source>
        <translation>Критически низкое напряжение батареи устранено</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Critical!</source>
        <translation>Критическая ошибка!</translation>
    </message>
    <message>
        <source>The saved statistic values in
%1
cannot be read.
Nothing was sent to the unit.</source>
        <translation>Сохранённые значения статистики в
%1
не удаётся прочитать.
В устройство ничего не отправлено.</translation>
    </message>
    <message>
        <source>Importing saved statistic values failed.
Please try again manually from the
&quot;Options&quot; menu.</source>
        <translation>Не удалось импортировать сохранённые значения статистики.
Повторите вручную из меню
&quot;Параметры&quot;.</translation>
    </message>
    <message>
        <source>Importing saved statistic values failed.
Please try again.</source>
        <translation>Не удалось импортировать сохранённые значения статистики.
Повторите попытку.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Statistics View</source>
        <translation>Просмотр статистики</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер</translation>
    </message>
    <message>
        <source>Clear Statistics</source>
        <translation>Очистить статистику</translation>
    </message>
    <message>
        <source>* these statistics cannot be cleared</source>
        <translation>* эту статистику очистить нельзя</translation>
    </message>
    <message>
        <source>Event Log View</source>
        <translation>Просмотр журнала событий</translation>
    </message>
    <message>
        <source>Clear Events Log</source>
        <translation>Очистить журнал событий</translation>
    </message>
    <message>
        <source>Do you really want to clear all log events?</source>
        <translation>Действительно удалить все события журнала?</translation>
    </message>
    <message>
        <source>Do you really want to clear all statistics?</source>
        <translation>Действительно очистить всю статистику?</translation>
    </message>
    <message>
        <source>Overheat protection count</source>
        <translation>Защиты: перегрев</translation>
    </message>
    <message>
        <source>Cell module overheat protection count</source>
        <translation>Защиты: перегрев модуля элем.</translation>
    </message>
    <message>
        <source>High temperature power reduction count</source>
        <translation>Снижения мощн.: высокая темп.</translation>
    </message>
    <message>
        <source>High cell module temperature
power reduction count</source>
        <translation>Снижения мощности:
высокая темп. модулей</translation>
    </message>
    <message>
        <source>Min Cell Temperature</source>
        <translation>Мин. температура элемента</translation>
    </message>
    <message>
        <source>Min cell module temperature</source>
        <translation>Мин. темп. модуля элемента</translation>
    </message>
    <message>
        <source>Max Cell Temperature</source>
        <translation>Макс. температура элемента</translation>
    </message>
    <message>
        <source>Max cell module temperature</source>
        <translation>Макс. темп. модуля элемента</translation>
    </message>
    <message>
        <source>Max Temperature Difference</source>
        <translation>Макс. разница температур</translation>
    </message>
    <message>
        <source>Max cell module temperature difference</source>
        <translation>Макс. разница темп. модулей</translation>
    </message>
    <message>
        <source>Cells temperature critically high</source>
        <translation>Температура элементов критически высокая</translation>
    </message>
    <message>
        <source>Cell module temperature critically high</source>
        <translation>Температура модулей элементов критически высокая</translation>
    </message>
    <message>
        <source>Critical high temperature recovered</source>
        <translation>Критически высокая температура устранена</translation>
    </message>
    <message>
        <source>Critically high cell module temperature recovered</source>
        <translation>Критически высокая температура модулей элементов устранена</translation>
    </message>
    <message>
        <source>Warning: High temperature - reducing power</source>
        <translation>Предупреждение: высокая температура — снижение мощности</translation>
    </message>
    <message>
        <source>Warning: High cell module temperature - reducing power</source>
        <translation>Предупр.: высокая темп. модулей — снижение мощности</translation>
    </message>
    <message>
        <source>Power reduction due to high temperature recovered</source>
        <translation>Снижение мощности из-за высокой температуры снято</translation>
    </message>
    <message>
        <source>Power reduction due to high cell module temperature recovered</source>
        <translation>Снижение мощности (высокая темп. модулей) снято</translation>
    </message>
    <message>
        <source>The statistic values could not be saved in
%1.</source>
        <translation>Не удалось сохранить значения статистики в
%1.</translation>
    </message>
</context>
<context>
    <name>StatisticsView</name>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Доп. сведения</translation>
    </message>
    <message>
        <source>On </source>
        <translation>От </translation>
    </message>
    <message>
        <source> on </source>
        <translation> от </translation>
    </message>
    <message>
        <source> at </source>
        <translation> в </translation>
    </message>
    <message>
        <source>Total discharge *</source>
        <translation>Всего разряжено *</translation>
    </message>
    <message>
        <source>Total charge *</source>
        <translation>Всего заряжено *</translation>
    </message>
    <message>
        <source>Total discharge energy *</source>
        <translation>Всего энергии разряда *</translation>
    </message>
    <message>
        <source>Total charge energy *</source>
        <translation>Всего энергии заряда *</translation>
    </message>
    <message>
        <source>Total discharge time *</source>
        <translation>Общее время разряда *</translation>
    </message>
    <message>
        <source>Total charge time *</source>
        <translation>Общее время заряда *</translation>
    </message>
    <message>
        <source>Total distance *</source>
        <translation>Общий пробег *</translation>
    </message>
    <message>
        <source>Master clear count *</source>
        <translation>Число полных очисток *</translation>
    </message>
    <message>
        <source>Max Discharge Current</source>
        <translation>Макс. ток разряда</translation>
    </message>
    <message>
        <source>Max Charge Current</source>
        <translation>Макс. ток заряда</translation>
    </message>
    <message>
        <source>Min Cell Voltage</source>
        <translation>Мин. напряжение элемента</translation>
    </message>
    <message>
        <source>Max Cell Voltage</source>
        <translation>Макс. напряжение элемента</translation>
    </message>
    <message>
        <source>Max Cell Voltage Difference</source>
        <translation>Макс. разница напр. элементов</translation>
    </message>
    <message>
        <source>Min Pack Voltage</source>
        <translation>Мин. напряжение батареи</translation>
    </message>
    <message>
        <source>Max Pack Voltage</source>
        <translation>Макс. напряжение батареи</translation>
    </message>
    <message>
        <source>Min Cell Temperature</source>
        <translation>Мин. температура элемента</translation>
    </message>
    <message>
        <source>Max Cell Temperature</source>
        <translation>Макс. температура элемента</translation>
    </message>
    <message>
        <source>Max Temperature Difference</source>
        <translation>Макс. разница температур</translation>
    </message>
    <message>
        <source>BMS starts count</source>
        <translation>Число запусков BMS</translation>
    </message>
    <message>
        <source>Cell under-voltage protection count</source>
        <translation>Защиты: низкое напр. элемента</translation>
    </message>
    <message>
        <source>Cell over-voltage protection count</source>
        <translation>Защиты: перенапр. элемента</translation>
    </message>
    <message>
        <source>Discharge over-current protection count</source>
        <translation>Защиты: ток разряда</translation>
    </message>
    <message>
        <source>Charge over-current protection count</source>
        <translation>Защиты: ток заряда</translation>
    </message>
    <message>
        <source>Overheat protection count</source>
        <translation>Защиты: перегрев</translation>
    </message>
    <message>
        <source>Leakage protection count</source>
        <translation>Защиты: утечка</translation>
    </message>
    <message>
        <source>No cell comm. protection count</source>
        <translation>Защиты: нет связи с элементами</translation>
    </message>
    <message>
        <source>Low voltage power reduction count</source>
        <translation>Снижения мощн.: низкое напр.</translation>
    </message>
    <message>
        <source>High current power reduction count</source>
        <translation>Снижения мощн.: большой ток</translation>
    </message>
    <message>
        <source>High temperature power reduction count</source>
        <translation>Снижения мощн.: высокая темп.</translation>
    </message>
    <message>
        <source>Charger connect count</source>
        <translation>Число подключений ЗУ</translation>
    </message>
    <message>
        <source>Charger disconnect count</source>
        <translation>Число отключений ЗУ</translation>
    </message>
    <message>
        <source>Pre-heat stage count</source>
        <translation>Число стадий предв. нагрева</translation>
    </message>
    <message>
        <source>Pre-charge stage count</source>
        <translation>Число стадий предзаряда</translation>
    </message>
    <message>
        <source>Main charge stage count</source>
        <translation>Число стадий основного заряда</translation>
    </message>
    <message>
        <source>Balancing stage count</source>
        <translation>Число стадий балансировки</translation>
    </message>
    <message>
        <source>Charging finished count</source>
        <translation>Число завершённых зарядов</translation>
    </message>
    <message>
        <source>Charging error occurred</source>
        <translation>Произошла ошибка заряда</translation>
    </message>
    <message>
        <source>Charging retry count</source>
        <translation>Число повторов заряда</translation>
    </message>
    <message>
        <source>Trips count</source>
        <translation>Число поездок</translation>
    </message>
    <message>
        <source>Charge restarts count</source>
        <translation>Число возобновлений заряда</translation>
    </message>
    <message>
        <source>Master/Slave configuration error count</source>
        <translation>Ошибки конфигурации вед./вед.</translation>
    </message>
    <message>
        <source>Master/Slave common CAN Bus failure count</source>
        <translation>Отказы общей шины вед./вед.</translation>
    </message>
    <message>
        <source>Master/Slave internal CAN Bus failure count</source>
        <translation>Отказы внутр. шины вед./вед.</translation>
    </message>
    <message>
        <source>Master/Slave configuration mismatch count</source>
        <translation>Несоотв. конфигурации вед./вед.</translation>
    </message>
    <message>
        <source>Master/Slave common CAN Bus malfunction count</source>
        <translation>Сбои общей шины вед./вед.</translation>
    </message>
    <message>
        <source>Cell overheat protection count</source>
        <translation>Защиты: перегрев элемента</translation>
    </message>
    <message>
        <source>High cell temperature
power reduction count</source>
        <translation>Снижения мощности:
высокая темп. элементов</translation>
    </message>
    <message>
        <source>Max Cell Temperature Difference</source>
        <translation>Макс. разница темп. элементов</translation>
    </message>
</context>
<context>
    <name>StatusPage</name>
    <message>
        <source>General</source>
        <translation>Общее</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Элементы</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>CAN Devices</source>
        <translation>CAN-устройства</translation>
    </message>
    <message>
        <source>Master/Slave</source>
        <translation>Ведущий/ведомый</translation>
    </message>
    <message>
        <source>Firware version of the connected Vosk BMS Control Unit is obsolete and no longer supported,and needs to be updated. Do you wish to put the connected Vosk BMS Control Unit into bootloader mode? (Pressing &quot;No&quot; will terminate Vosk BMS Control Panel)</source>
        <translation>Версия прошивки подключённого блока управления Vosk BMS устарела, больше не поддерживается и требует обновления. Перевести подключённый блок управления Vosk BMS в режим загрузчика? (Кнопка &quot;Нет&quot; завершит работу Vosk BMS Control Panel)</translation>
    </message>
    <message>
        <source>Unconfigured</source>
        <translation>Не настроено</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cells response error</source>
        <translation>Ошибка ответа элементов</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Не отвечает</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Авария</translation>
    </message>
    <message>
        <source>Current Sensor</source>
        <translation>Датчик тока</translation>
    </message>
    <message>
        <source>Current Sensor:</source>
        <translation>Датчик тока:</translation>
    </message>
    <message>
        <source>Cells Group Modules</source>
        <translation>Модули групп элементов</translation>
    </message>
    <message>
        <source>Group Module </source>
        <translation>Модуль группы </translation>
    </message>
    <message>
        <source>Cells: </source>
        <translation>Элементы: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Мин:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Макс:</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>Сред:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Всего:</translation>
    </message>
    <message>
        <source>Internal Min:</source>
        <translation>Внутр. мин:</translation>
    </message>
    <message>
        <source>Internal Max:</source>
        <translation>Внутр. макс:</translation>
    </message>
    <message>
        <source>Internal Avg:</source>
        <translation>Внутр. сред:</translation>
    </message>
    <message>
        <source>External Min:</source>
        <translation>Внешн. мин:</translation>
    </message>
    <message>
        <source>External Max:</source>
        <translation>Внешн. макс:</translation>
    </message>
    <message>
        <source>External Avg:</source>
        <translation>Внешн. сред:</translation>
    </message>
    <message>
        <source>Min Rate:</source>
        <translation>Мин. уровень:</translation>
    </message>
    <message>
        <source>Max Rate:</source>
        <translation>Макс. уровень:</translation>
    </message>
    <message>
        <source>Avg Rate:</source>
        <translation>Сред. уровень:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Порог:</translation>
    </message>
    <message>
        <source>Min Current:</source>
        <translation>Мин. ток:</translation>
    </message>
    <message>
        <source>Avg Current:</source>
        <translation>Сред. ток:</translation>
    </message>
    <message>
        <source>Max Current:</source>
        <translation>Макс. ток:</translation>
    </message>
    <message>
        <source>Voltages</source>
        <translation>Напряжения</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Температуры</translation>
    </message>
    <message>
        <source>Internal </source>
        <translation>Внутр. </translation>
    </message>
    <message>
        <source>External </source>
        <translation>Внешн. </translation>
    </message>
    <message>
        <source>Balancing Currents</source>
        <translation>Токи балансировки</translation>
    </message>
    <message>
        <source>Voltage:</source>
        <translation>Напряжение:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Ток:</translation>
    </message>
    <message>
        <source>Serial Number of BMS</source>
        <translation>Серийный номер BMS</translation>
    </message>
    <message>
        <source>Status of BMS: Master or Slave</source>
        <translation>Состояние BMS: ведущий или ведомый</translation>
    </message>
    <message>
        <source>BMS ID Base</source>
        <translation>База ID BMS</translation>
    </message>
    <message>
        <source>BMS String number</source>
        <translation>Номер ветви BMS</translation>
    </message>
    <message>
        <source>BMS Contactor status</source>
        <translation>Состояние контактора BMS</translation>
    </message>
    <message>
        <source>Total voltage</source>
        <translation>Общее напряжение</translation>
    </message>
    <message>
        <source>Minimum cell voltage</source>
        <translation>Минимальное напряжение элемента</translation>
    </message>
    <message>
        <source>Maximum cell voltage</source>
        <translation>Максимальное напряжение элемента</translation>
    </message>
    <message>
        <source>Average cell voltage</source>
        <translation>Среднее напряжение элемента</translation>
    </message>
    <message>
        <source>Minimum cell temperature</source>
        <translation>Минимальная температура элемента</translation>
    </message>
    <message>
        <source>Maximum cell temperature</source>
        <translation>Максимальная температура элемента</translation>
    </message>
    <message>
        <source>Average cell temperature</source>
        <translation>Средняя температура элемента</translation>
    </message>
    <message>
        <source>Maximum cell balancing rate</source>
        <translation>Максимальный уровень балансировки элементов</translation>
    </message>
    <message>
        <source>Minimum cell balancing rate</source>
        <translation>Минимальный уровень балансировки элементов</translation>
    </message>
    <message>
        <source>Average cell balancing rate</source>
        <translation>Средний уровень балансировки элементов</translation>
    </message>
    <message>
        <source>Minimum external cell temperature</source>
        <translation>Минимальная внешняя температура элемента</translation>
    </message>
    <message>
        <source>Maximum external cell temperature</source>
        <translation>Максимальная внешняя температура элемента</translation>
    </message>
    <message>
        <source>Average external cell temperature</source>
        <translation>Средняя внешняя температура элемента</translation>
    </message>
    <message>
        <source>Maximum cell balancing current</source>
        <translation>Максимальный ток балансировки элементов</translation>
    </message>
    <message>
        <source>Minimum cell balancing current</source>
        <translation>Минимальный ток балансировки элементов</translation>
    </message>
    <message>
        <source>Average cell balancing current</source>
        <translation>Средний ток балансировки элементов</translation>
    </message>
    <message>
        <source>Splitter Status:</source>
        <translation>Состояние разветвителя:</translation>
    </message>
    <message>
        <source>Error - no response</source>
        <translation>Ошибка — нет ответа</translation>
    </message>
    <message>
        <source>Partial data received</source>
        <translation>Получены неполные данные</translation>
    </message>
    <message>
        <source>Error - incorrect number of cells</source>
        <translation>Ошибка — неверное число элементов</translation>
    </message>
    <message>
        <source>Under-Voltage</source>
        <translation>Пониженное напряжение</translation>
    </message>
    <message>
        <source>Over-Current</source>
        <translation>Превышение тока</translation>
    </message>
    <message>
        <source>Over-Heat</source>
        <translation>Перегрев</translation>
    </message>
    <message>
        <source>Master/Slave Configuration Mismatch</source>
        <translation>Несоответствие конфигурации ведущий/ведомый</translation>
    </message>
    <message>
        <source>Master/Slave Common CAN Bus Malfunction</source>
        <translation>Сбои общей шины CAN ведущий/ведомый</translation>
    </message>
    <message>
        <source>Cell Module Over-Heat</source>
        <translation>Перегрев модуля элемента</translation>
    </message>
    <message>
        <source>Cell Over-Heat</source>
        <translation>Перегрев элемента</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивен</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активен</translation>
    </message>
    <message>
        <source>Not mapped</source>
        <translation>Не назначен</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>Charger Disconnected</source>
        <translation>ЗУ отключено</translation>
    </message>
    <message>
        <source>Pre-Heating Stage</source>
        <translation>Предварительный нагрев</translation>
    </message>
    <message>
        <source>Pre-Charging Stage</source>
        <translation>Стадия предзаряда</translation>
    </message>
    <message>
        <source>Main Charging Stage</source>
        <translation>Стадия основного заряда</translation>
    </message>
    <message>
        <source>Balancing Stage</source>
        <translation>Стадия балансировки</translation>
    </message>
    <message>
        <source>Charging Finished</source>
        <translation>Заряд завершён</translation>
    </message>
    <message>
        <source>Charging Error</source>
        <translation>Ошибка заряда</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Нет ошибок</translation>
    </message>
    <message>
        <source>Cells voltage is too low</source>
        <translation>Напряжение элементов слишком низкое</translation>
    </message>
    <message>
        <source>No comm. with cells with non-CAN charger</source>
        <translation>Нет связи с элементами при ЗУ без CAN</translation>
    </message>
    <message>
        <source>Stage duration was too long</source>
        <translation>Слишком долгая стадия</translation>
    </message>
    <message>
        <source>Cannot balance when no comm. with cells</source>
        <translation>Балансировка невозможна без связи с элементами</translation>
    </message>
    <message>
        <source>Cannot set balancing voltage to cells</source>
        <translation>Не удаётся задать элементам напряжение балансировки</translation>
    </message>
    <message>
        <source>Cells temperature is too high</source>
        <translation>Температура элементов слишком высокая</translation>
    </message>
    <message>
        <source>Cannot determine cells temperature</source>
        <translation>Не удаётся определить температуру элементов</translation>
    </message>
    <message>
        <source>Number of cells does not match pre-set</source>
        <translation>Число элементов не совпадает с заданным</translation>
    </message>
    <message>
        <source>Cell overvoltage</source>
        <translation>Перенапряжение элемента</translation>
    </message>
    <message>
        <source>Protection event occurred</source>
        <translation>Сработала защита</translation>
    </message>
    <message>
        <source>Cell or cell module temperature is too high</source>
        <translation>Температура элемента или модуля слишком высокая</translation>
    </message>
    <message>
        <source>Protection event occured</source>
        <translation>Сработала защита</translation>
    </message>
    <message>
        <source>Charger Malfunction</source>
        <translation>Неисправность ЗУ</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>BMS protection of battery pack functions status.</source>
        <translation>Состояние функций защиты батареи BMS.</translation>
    </message>
    <message>
        <source>BMS power reduction output functions status.</source>
        <translation>Состояние выходов снижения мощности BMS.</translation>
    </message>
    <message>
        <source>Last registered error during cells initialisation or charging.</source>
        <translation>Последняя зарегистрированная ошибка при инициализации элементов или заряде.</translation>
    </message>
    <message>
        <source>BMS Time:</source>
        <translation>Время BMS:</translation>
    </message>
    <message>
        <source>BMS Uptime:</source>
        <translation>Время работы BMS:</translation>
    </message>
    <message>
        <source>Time of BMS operation since last reset.</source>
        <translation>Время работы BMS с последнего перезапуска.</translation>
    </message>
    <message>
        <source>Cells Communication:</source>
        <translation>Связь с элементами:</translation>
    </message>
    <message>
        <source>Protection status:</source>
        <translation>Состояние защиты:</translation>
    </message>
    <message>
        <source>Power Reduction:</source>
        <translation>Снижение мощности:</translation>
    </message>
    <message>
        <source>Ignition Key:</source>
        <translation>Ключ зажигания:</translation>
    </message>
    <message>
        <source>The state of ignition key switch.</source>
        <translation>Состояние ключа зажигания.</translation>
    </message>
    <message>
        <source>Charger AC:</source>
        <translation>Сеть AC ЗУ:</translation>
    </message>
    <message>
        <source>Fast Charge:</source>
        <translation>Быстрый заряд:</translation>
    </message>
    <message>
        <source>The state of Fast/Slow charging switch.&lt;br&gt;If CAN charger is used this switch selects what charging current&lt;br&gt;should be used during main charging stage.&lt;br&gt;The main porpose of this switch is to select lower charging speed&lt;br&gt;when car is connected to lower power AC socket (for example 10A)&lt;br&gt;than possible charger maximum.</source>
        <translation>Состояние переключателя быстрого/медленного заряда.&lt;br&gt;При ЗУ с CAN переключатель выбирает, какой ток заряда&lt;br&gt;используется на стадии основного заряда.&lt;br&gt;Основное назначение переключателя — выбрать меньшую скорость заряда,&lt;br&gt;когда автомобиль подключён к розетке меньшей мощности (например, 10A),&lt;br&gt;чем максимум зарядного устройства.</translation>
    </message>
    <message>
        <source>Mains Sense:</source>
        <translation>Контроль сети:</translation>
    </message>
    <message>
        <source>Ignition:</source>
        <translation>Зажигание:</translation>
    </message>
    <message>
        <source>Leakage:</source>
        <translation>Утечка:</translation>
    </message>
    <message>
        <source>Charger:</source>
        <translation>ЗУ:</translation>
    </message>
    <message>
        <source>Charging Indicator:</source>
        <translation>Индикатор заряда:</translation>
    </message>
    <message>
        <source>This output should be connected to on-board indicator lamp which shows&lt;br&gt;the status of charging process.&lt;br&gt;Off state indicates that charging is not happening.&lt;br&gt;The number of pulses with long pause between show the charging stage:&lt;br&gt; 2 pulse - Pre-charging stage&lt;br&gt; 3 pulses - Main charging stage&lt;br&gt; 4 pulses - Balancing stage&lt;br&gt;Constantly on with short switch off indicates that charging is complete ok.&lt;br&gt;Rapid flashing indicates charging error.</source>
        <translation>Этот выход подключается к бортовой контрольной лампе, показывающей&lt;br&gt;состояние процесса заряда.&lt;br&gt;Лампа не горит — заряд не идёт.&lt;br&gt;Число импульсов с длинной паузой между сериями показывает стадию заряда:&lt;br&gt; 2 импульса — стадия предзаряда&lt;br&gt; 3 импульса — стадия основного заряда&lt;br&gt; 4 импульса — стадия балансировки&lt;br&gt;Горит постоянно с короткими выключениями — заряд успешно завершён.&lt;br&gt;Частое мигание — ошибка заряда.</translation>
    </message>
    <message>
        <source>Low Battery Indicator:</source>
        <translation>Индикатор разряда:</translation>
    </message>
    <message>
        <source>This output should be connected to on-board indicator lamp which indicates&lt;br&gt;the warning when battery voltage level is becoming low.</source>
        <translation>Этот выход подключается к бортовой контрольной лампе, предупреждающей&lt;br&gt;о снижении напряжения батареи.</translation>
    </message>
    <message>
        <source>Buzzer:</source>
        <translation>Зуммер:</translation>
    </message>
    <message>
        <source>This output should be connected to on-board audio buzzer which sounds an alarm&lt;br&gt;when there is a charging error or battery low condition.</source>
        <translation>Этот выход подключается к бортовому зуммеру, подающему сигнал тревоги&lt;br&gt;при ошибке заряда или разряде батареи.</translation>
    </message>
    <message>
        <source>Heater:</source>
        <translation>Нагреватель:</translation>
    </message>
    <message>
        <source>This output should be connected to relay which is enabling the heater elements of battery cells&lt;br&gt;if the battery pack is equipped with it.&lt;br&gt;</source>
        <translation>Этот выход подключается к реле, включающему нагревательные элементы батареи,&lt;br&gt;если батарея ими оснащена.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Charging Indication:</source>
        <translation>Индикация заряда:</translation>
    </message>
    <message>
        <source>Charger Enable:</source>
        <translation>Включение ЗУ:</translation>
    </message>
    <message>
        <source>Contactor:</source>
        <translation>Контактор:</translation>
    </message>
    <message>
        <source>Fan:</source>
        <translation>Вентилятор:</translation>
    </message>
    <message>
        <source>Power Reduce:</source>
        <translation>Снижение мощн.:</translation>
    </message>
    <message>
        <source>Charging Interlock:</source>
        <translation>Блокировка заряда:</translation>
    </message>
    <message>
        <source>DCDC Control Output:</source>
        <translation>Выход управления DCDC:</translation>
    </message>
    <message>
        <source>ZVU Boost Charge Output:</source>
        <translation>Выход ZVU форс. заряда:</translation>
    </message>
    <message>
        <source>ZVU Slow Charge Output:</source>
        <translation>Выход ZVU медл. заряда:</translation>
    </message>
    <message>
        <source>ZVU Buffer Moude Output:</source>
        <translation>Выход ZVU буф. режима:</translation>
    </message>
    <message>
        <source>BMS Failure Output:</source>
        <translation>Выход отказа BMS:</translation>
    </message>
    <message>
        <source>Equalization Enable Output:</source>
        <translation>Выход включения выравн.:</translation>
    </message>
    <message>
        <source>Eltek SP Rectifier Current Limit:</source>
        <translation>Огр. тока выпрямителя Eltek SP:</translation>
    </message>
    <message>
        <source>Contactor Pre-charge Output:</source>
        <translation>Выход предзаряда контактора:</translation>
    </message>
    <message>
        <source>Charging Stage:</source>
        <translation>Стадия заряда:</translation>
    </message>
    <message>
        <source>The stage of BMS charging operation</source>
        <translation>Стадия процесса заряда BMS</translation>
    </message>
    <message>
        <source>Stage Duration:</source>
        <translation>Длит. стадии:</translation>
    </message>
    <message>
        <source>Current BMS charging stage duration in seconds</source>
        <translation>Длительность текущей стадии заряда BMS в секундах</translation>
    </message>
    <message>
        <source>Charger Connection:</source>
        <translation>Подключение ЗУ:</translation>
    </message>
    <message>
        <source>Number of Connected Chargers:</source>
        <translation>Подключено ЗУ:</translation>
    </message>
    <message>
        <source>Last Error:</source>
        <translation>Последняя ошибка:</translation>
    </message>
    <message>
        <source>Last Error Parameter:</source>
        <translation>Параметр последней ошибки:</translation>
    </message>
    <message>
        <source>This is the parameter of last registered error.&lt;br&gt;For charging errors parameter shows the stage number in which the error occured.&lt;br&gt;For cells init error it shows the number of cells detected.</source>
        <translation>Параметр последней зарегистрированной ошибки.&lt;br&gt;Для ошибок заряда — номер стадии, на которой произошла ошибка.&lt;br&gt;Для ошибок инициализации элементов — число обнаруженных элементов.</translation>
    </message>
    <message>
        <source>Charger Status:</source>
        <translation>Состояние ЗУ:</translation>
    </message>
    <message>
        <source>Set Voltage:</source>
        <translation>Заданное напряжение:</translation>
    </message>
    <message>
        <source>Set Current:</source>
        <translation>Заданный ток:</translation>
    </message>
    <message>
        <source>Actual Voltage:</source>
        <translation>Фактическое напряжение:</translation>
    </message>
    <message>
        <source>Actual Current:</source>
        <translation>Фактический ток:</translation>
    </message>
    <message>
        <source>SoC:</source>
        <translation>SOC:</translation>
    </message>
    <message>
        <source>Max Voltage:</source>
        <translation>Макс. напряжение:</translation>
    </message>
    <message>
        <source>Max Temperature:</source>
        <translation>Макс. температура:</translation>
    </message>
    <message>
        <source>Max Cell Module
Temperature:</source>
        <translation>Макс. температура
модуля элемента:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Distance Since Charge:</source>
        <translation>Пробег после заряда:</translation>
    </message>
    <message>
        <source>Momentary Consumption:</source>
        <translation>Мгновенный расход:</translation>
    </message>
    <message>
        <source>Estimated Distance Left:</source>
        <translation>Оценка остат. пробега:</translation>
    </message>
    <message>
        <source>Average Consumption:</source>
        <translation>Средний расход:</translation>
    </message>
    <message>
        <source>Average consumption calculated from the driven distance and discharged energy&lt;br&gt;of the current trip, i.e. starting from the moment when charger was disconnected.</source>
        <translation>Средний расход по пройденному пути и отданной энергии&lt;br&gt;текущей поездки, т. е. с момента отключения ЗУ.</translation>
    </message>
    <message>
        <source>Estimated Distance Left&lt;br&gt;Based On Avg. Consump.:</source>
        <translation>Оценка остат. пробега&lt;br&gt;по сред. расходу:</translation>
    </message>
    <message>
        <source>Last Trip Avg. Consump.:</source>
        <translation>Сред. расход посл. поездки:</translation>
    </message>
    <message>
        <source>Average consumption calculated from the driven distance and discharged energy&lt;br&gt;of the last trip, i.e. starting from the moment when charger was disconnected,&lt;br&gt;until it was connected again.</source>
        <translation>Средний расход по пройденному пути и отданной энергии&lt;br&gt;последней поездки, т. е. с момента отключения ЗУ&lt;br&gt;до его повторного подключения.</translation>
    </message>
    <message>
        <source>Estimated Distance Left&lt;br&gt;Based On Last Trip:</source>
        <translation>Оценка остат. пробега&lt;br&gt;по посл. поездке:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Errors, Protections</source>
        <translation>Ошибки, защиты</translation>
    </message>
    <message>
        <source>Input Pin Statuses</source>
        <translation>Состояние входов</translation>
    </message>
    <message>
        <source>Output Pin Statuses</source>
        <translation>Состояние выходов</translation>
    </message>
    <message>
        <source>Charging Process</source>
        <translation>Процесс заряда</translation>
    </message>
    <message>
        <source>CAN Charger</source>
        <translation>ЗУ с CAN</translation>
    </message>
    <message>
        <source>Battery Pack</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Транспортное средство</translation>
    </message>
    <message>
        <source>Indicates if the onboard non-CAN charger is connected to AC mains.&lt;br&gt;When the charger is connected the BMS starts the charging process.&lt;br&gt;You may use optional sensing and charger control relay with this input&lt;br&gt;available from www.korvaliteron.com</source>
        <translation>Показывает, подключено ли бортовое ЗУ без CAN к сети AC.&lt;br&gt;При подключении ЗУ BMS начинает процесс заряда.&lt;br&gt;С этим входом можно использовать дополнительное реле контроля и управления ЗУ,&lt;br&gt;доступное на www.korvaliteron.com</translation>
    </message>
    <message>
        <source>This output switches the power of on-board non-CAN charger.&lt;br&gt;Once BMS senses charger AC mains input it starts the charging process&lt;br&gt;and switches on the charger via a relay connected to this output.&lt;br&gt;You may use optional sensing and charger control relay with this input&lt;br&gt;available from www.korvaliteron.com</source>
        <translation>Этот выход коммутирует питание бортового ЗУ без CAN.&lt;br&gt;Обнаружив сеть AC на входе ЗУ, BMS начинает процесс заряда&lt;br&gt;и включает ЗУ через реле, подключённое к этому выходу.&lt;br&gt;С этим входом можно использовать дополнительное реле контроля и управления ЗУ,&lt;br&gt;доступное на www.korvaliteron.com</translation>
    </message>
</context>
<context>
    <name>Torvane</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>External
components</source>
        <translation>Внешние
компоненты</translation>
    </message>
    <message>
        <source>Choose Log File Directory</source>
        <translation>Выбрать папку журналов</translation>
    </message>
    <message>
        <source>Opens a dialog to choose the directory for log files.</source>
        <translation>Открывает окно выбора папки для файлов журнала.</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Запись журнала</translation>
    </message>
    <message>
        <source>Enables or disables BMS communication log recording into local disk.</source>
        <translation>Включает или выключает запись журнала обмена с BMS на локальный диск.</translation>
    </message>
    <message>
        <source>Active Polling</source>
        <translation>Активный опрос</translation>
    </message>
    <message>
        <source>Enables or disables active polling of BMS status from Control Panel.</source>
        <translation>Включает или выключает активный опрос состояния BMS из Control Panel.</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Экспорт статистики</translation>
    </message>
    <message>
        <source>Stores the statistics values of the currently connected Vosk Control Unit internally
for transfer to another Control Unit. This is usefull when a Control Unit needs to 
be replaced.</source>
        <translation>Сохраняет значения статистики подключённого блока управления Vosk
для переноса в другой блок управления. Полезно, когда блок управления
нужно заменить.</translation>
    </message>
    <message>
        <source>Import Statistics</source>
        <translation>Импорт статистики</translation>
    </message>
    <message>
        <source>Sends the internally stored statistics values to currently connected Vosk Control Unit.</source>
        <translation>Отправляет сохранённые значения статистики в подключённый блок управления Vosk.</translation>
    </message>
    <message>
        <source>Connected in bootloader mode</source>
        <translation>Подключено в режиме загрузчика</translation>
    </message>
    <message>
        <source>Connected to BMS </source>
        <translation>Подключено к BMS </translation>
    </message>
    <message>
        <source>Trying to connect </source>
        <translation>Подключение </translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source> - output held back by the unit (XOFF)</source>
        <translation> — вывод приостановлен устройством (XOFF)</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>Wrong file specified!</source>
        <translation>Указан неверный файл!</translation>
    </message>
    <message>
        <source>No &apos;:&apos; entry found, or too short entry, wrong file?</source>
        <translation>Запись &apos;:&apos; не найдена или слишком короткая; неверный файл?</translation>
    </message>
    <message>
        <source>The file holds no firmware records!</source>
        <translation>Файл не содержит записей прошивки!</translation>
    </message>
    <message>
        <source>Damaged firmware record in the file: %1</source>
        <translation>Повреждённая запись прошивки в файле: %1</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Любое</translation>
    </message>
    <message>
        <source>The firmware is for different device!</source>
        <translation>Прошивка предназначена для другого устройства!</translation>
    </message>
    <message>
        <source>Bad file format!</source>
        <translation>Неверный формат файла!</translation>
    </message>
    <message>
        <source>Starting firmware update</source>
        <translation>Запуск обновления прошивки</translation>
    </message>
    <message>
        <source>Entering Config Mode</source>
        <translation>Переход в режим настройки</translation>
    </message>
    <message>
        <source>Device is in Config Mode</source>
        <translation>Устройство в режиме настройки</translation>
    </message>
    <message>
        <source>Enter Config Mode timeout</source>
        <translation>Тайм-аут перехода в режим настройки</translation>
    </message>
    <message>
        <source>Enter Config Mode failed</source>
        <translation>Не удалось перейти в режим настройки</translation>
    </message>
    <message>
        <source>Uploading firmware</source>
        <translation>Загрузка прошивки</translation>
    </message>
    <message>
        <source>Firmware upload finished</source>
        <translation>Загрузка прошивки завершена</translation>
    </message>
    <message>
        <source>Firmware packet upload timeout, retry</source>
        <translation>Тайм-аут пакета прошивки, повтор</translation>
    </message>
    <message>
        <source>Firmware upload failed: too many retries</source>
        <translation>Загрузка прошивки не удалась: слишком много повторов</translation>
    </message>
    <message>
        <source>Firmware upload packet error, retry</source>
        <translation>Ошибка пакета прошивки, повтор</translation>
    </message>
    <message>
        <source>Calculating application CRC</source>
        <translation>Вычисление CRC приложения</translation>
    </message>
    <message>
        <source>Application CRC OK, device is working. Update was successful</source>
        <translation>CRC приложения верна, устройство работает. Обновление выполнено</translation>
    </message>
    <message>
        <source>Devices is not responding. Update failed</source>
        <translation>Устройство не отвечает. Обновление не удалось</translation>
    </message>
    <message>
        <source>Application CRC is not correct. Update failed</source>
        <translation>Неверная CRC приложения. Обновление не удалось</translation>
    </message>
    <message>
        <source>Wrong device index. Please re-discover CAN Devices</source>
        <translation>Неверный индекс устройства. Повторите поиск CAN-устройств</translation>
    </message>
    <message>
        <source>Update failed! Device not responding.</source>
        <translation>Обновление не удалось! Устройство не отвечает.</translation>
    </message>
    <message>
        <source>CAN device list</source>
        <translation>Список CAN-устройств</translation>
    </message>
    <message>
        <source>Discover devices</source>
        <translation>Поиск устройств</translation>
    </message>
    <message>
        <source>Discover devices on CAN bus.</source>
        <translation>Поиск устройств на шине CAN.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>New firmware</source>
        <translation>Новая прошивка</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Target device:</source>
        <translation>Целевое устройство:</translation>
    </message>
    <message>
        <source>Fimrware update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Прогресс:</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Файл пуст</translation>
    </message>
    <message>
        <source>Could not open the file!</source>
        <translation>Не удалось открыть файл!</translation>
    </message>
    <message>
        <source>The file is too large for a firmware file!</source>
        <translation>Файл слишком велик для файла прошивки!</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Версия прошивки:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Серийный номер:</translation>
    </message>
    <message>
        <source>Customer ID:</source>
        <translation>ID заказчика:</translation>
    </message>
    <message>
        <source>Feature Set ID:</source>
        <translation>ID набора функций:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Sets the serial number if it was not set yet and shows -1.</source>
        <translation>Задаёт серийный номер, если он ещё не задан (показано -1).</translation>
    </message>
    <message>
        <source>New Firmware</source>
        <translation>Новая прошивка</translation>
    </message>
    <message>
        <source>For device SN:</source>
        <translation>Для устройства SN:</translation>
    </message>
    <message>
        <source>Open firmware file...</source>
        <translation>Открыть файл прошивки...</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>Начать обновление</translation>
    </message>
    <message>
        <source>%p% Completed</source>
        <translation>Выполнено %p%</translation>
    </message>
    <message>
        <source>Control Unit</source>
        <translation>Блок управления</translation>
    </message>
    <message>
        <source>CAN Devices</source>
        <translation>CAN-устройства</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>ВНИМАНИЕ!</translation>
    </message>
    <message>
        <source>Charging is in progress, and the action 
you are trying to execute may cause 
undefined behavior. Please disconnect the 
charger before and try again.</source>
        <translation>Идёт заряд, и выполняемое действие 
может привести к непредсказуемому 
поведению. Отключите 
зарядное устройство и повторите попытку.</translation>
    </message>
    <message>
        <source>Saving configuration complete.</source>
        <translation>Конфигурация сохранена.</translation>
    </message>
    <message>
        <source>Saving configuration...</source>
        <translation>Сохранение конфигурации...</translation>
    </message>
    <message>
        <source>Update failed! Bad file.</source>
        <translation>Обновление не удалось! Неверный файл.</translation>
    </message>
    <message>
        <source>Update complete.</source>
        <translation>Обновление завершено.</translation>
    </message>
    <message>
        <source>Updating firmware...</source>
        <translation>Обновление прошивки...</translation>
    </message>
    <message>
        <source>Loading configuration complete.</source>
        <translation>Конфигурация загружена.</translation>
    </message>
    <message>
        <source>Loading configuration failed!</source>
        <translation>Не удалось загрузить конфигурацию!</translation>
    </message>
    <message>
        <source>Formatting EEPROM...</source>
        <translation>Форматирование EEPROM...</translation>
    </message>
    <message>
        <source>Loading configuration to BMS...</source>
        <translation>Загрузка конфигурации в BMS...</translation>
    </message>
    <message>
        <source>The unit did not report back after the update. Check it and connect again.</source>
        <translation>Устройство не ответило после обновления. Проверьте его и подключитесь снова.</translation>
    </message>
    <message>
        <source>Please log in first</source>
        <translation>Сначала выполните вход</translation>
    </message>
    <message>
        <source>Starting firmware update...</source>
        <translation>Запуск обновления прошивки...</translation>
    </message>
    <message>
        <source>Update failed! Could not save configuration.</source>
        <translation>Обновление не удалось! Не удалось сохранить конфигурацию.</translation>
    </message>
</context>
</TS>
